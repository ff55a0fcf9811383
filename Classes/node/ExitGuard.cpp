/*
 * Holds navigation back with a job in the game's queue until mayLeave_ agrees or proceed is
 * called. Entering the screen arms that job, and update arms it again whenever the queue has run
 * empty.
 */
#include "node/ExitGuard.h"

#include "api/ApiServer.h"
#include "core/GameContext.h"
#include "kiv/popup/Popup.h"

namespace dugout {

ExitGuard* ExitGuard::attach(Node* owner, Callback<bool()> mayLeave) {
    auto* guard = construct<ExitGuard>(std::move(mayLeave));
    owner->addChild(guard);
    return guard;
}

ExitGuard::ExitGuard(Callback<bool()> mayLeave) : mayLeave_(std::move(mayLeave)) {
    scheduleUpdate();
}

MenuHandler ExitGuard::leaveBy(std::function<void()> go) {
    return {this, [this, go = std::move(go)] {
                go_ = go;
                GameContext::getInstance()->pushJob(this, &ExitGuard::leave, true);
            }};
}

bool ExitGuard::leave() {
    go_();
    return true;
}

void ExitGuard::proceed() {
    if (std::exchange(holding_, false)) GameContext::getInstance()->popJob(true);
}

void ExitGuard::stay() {
    if (!std::exchange(holding_, false)) return;
    // This clears the guard's own job too, so it has to be armed again.
    GameContext::getInstance()->cancelAllJobs();
    arm();
}

void ExitGuard::onEnter() {
    Node::onEnter();
    arm();
}

void ExitGuard::onExit() {
    // This may arm the job again, so cancelJob must come after it.
    stay();
    GameContext::getInstance()->cancelJob(this);
    Node::onExit();
}

void ExitGuard::update(float) {
    if (!GameContext::getInstance()->hasJobs()) {
        holding_ = false;
        arm();
    } else if (holding_ && !ApiServer::getInstance()->hasWaitRequests() && Popup::getPopupCnt() <= popupsBefore_) {
        stay();
    }
}

void ExitGuard::arm() {
    GameContext::getInstance()->pushJob(this, &ExitGuard::check, false);
}

bool ExitGuard::check() {
    if (holding_) return false;
    // Counted before asking, so that a popup opened by mayLeave_ stands out: from 1 to 2, and back
    // at 1 it has closed.
    popupsBefore_ = Popup::getPopupCnt();
    holding_ = !mayLeave_();
    return !holding_;
}

}  // namespace dugout
