#include "node/Countdown.h"

#include <algorithm>

#include "core/GameContext.h"
#include "kiv/popup/Popup.h"
#include "util/Activity.h"

namespace dugout {
namespace {

constexpr float kPauseWhenAlreadyOver = 1;
// After a failure the player must have time to leave before the next error popup.
constexpr float kPauseAfterReload = 3;

}  // namespace

Countdown* Countdown::attach(Node* owner, int64_t endMs, Tick tick, CallFunc reload) {
    auto* countdown = construct<Countdown>(endMs, std::move(tick), std::move(reload));
    owner->addChild(countdown);
    return countdown;
}

Countdown::Countdown(int64_t endMs, Tick tick, CallFunc reload)
    : endMs_(endMs), tick_(std::move(tick)), reload_(std::move(reload)), pause_(kPauseWhenAlreadyOver) {
    scheduleUpdate();
}

int64_t Countdown::remainingMs() const {
    const int64_t now = GameContext::getInstance()->getTime();
    return std::max(endMs_, now) - now;
}

void Countdown::setEnd(int64_t endMs) {
    endMs_ = endMs;
    pause_ = kPauseWhenAlreadyOver;
    quiet_ = 0;
}

void Countdown::onEnter() {
    Node::onEnter();
    tick();
}

void Countdown::update(float dt) {
    tick();
    if (remainingMs() > 0) {
        pause_ = 0;
    } else if (Popup::getPopupCnt() > 0 || isScreenChanging()) {
        quiet_ = 0;
    } else if ((quiet_ += dt) >= pause_) {
        quiet_ = 0;
        pause_ = kPauseAfterReload;
        reload_();
    }
}

// The last second, which shows as 0, and the moment the time is up are told apart.
void Countdown::tick() {
    const int64_t remaining = remainingMs();
    const int64_t step = remaining / 1000 + (remaining > 0 ? 1 : 0);
    if (std::exchange(shownStep_, step) != step) tick_(remaining);
}

}  // namespace dugout
