#include "node/Poller.h"

#include <algorithm>

#include "api/ApiServer.h"
#include "kiv/popup/Popup.h"
#include "util/Activity.h"

namespace dugout {
namespace {

// Long enough for a retry, which is a delayed message, to arrive after its popup has closed.
constexpr float kStrandedAfter = 0.25f;

}  // namespace

Poller* Poller::attach(Node* owner, CallFunc request, CallFunc stranded) {
    auto* poller = construct<Poller>(std::move(request), std::move(stranded));
    owner->addChild(poller);
    return poller;
}

Poller::Poller(CallFunc request, CallFunc stranded) : request_(std::move(request)), stranded_(std::move(stranded)) {
    MsgManager::getInstance()->subscribe(MsgId::kRetry, this, &Poller::onRetry);
    scheduleUpdate();
}

void Poller::pollAfter(float seconds) {
    state_ = State::Timing;
    secondsLeft_ = std::clamp(seconds, 0.f, kLongestWait);
}

void Poller::pollNow() {
    state_ = State::Asked;
    secondsLeft_ = kStrandedAfter;
    popupsWhenAsked_ = Popup::getPopupCnt();
    request_();
}

void Poller::stop() {
    state_ = State::Stopped;
}

void Poller::update(float dt) {
    if (state_ == State::Asked) {
        watchForStranding(dt);
    } else if (state_ == State::Timing && (secondsLeft_ -= dt) <= 0 && !isScreenChanging()) {
        // An answer that came while another screen is on its way would change the view a second time.
        pollNow();
    }
}

void Poller::onRetry(const Msg&) {
    const bool inFlight = state_ == State::Asked && ApiServer::getInstance()->hasWaitRequests();
    if (isRunning() && state_ != State::Stopped && !inFlight) pollNow();
}

void Poller::watchForStranding(float dt) {
    if (!stranded_ || isScreenChanging() || Popup::getPopupCnt() > popupsWhenAsked_) {
        secondsLeft_ = kStrandedAfter;
    } else if ((secondsLeft_ -= dt) <= 0) {
        stop();
        stranded_();
    }
}

}  // namespace dugout
