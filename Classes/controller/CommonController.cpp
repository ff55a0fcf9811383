/*
 * Runs the per-frame work of a scene and routes the back key. Each update handles messages and
 * replies first, then the clock, then the game, and last a session refresh if one is due. The
 * visible indicator acts as a shared busy sign that holds back both the refresh and the back key.
 */
#include "controller/CommonController.h"

#include "api/ApiServer.h"
#include "api/VeskApiServer.h"
#include "controller/startup/SessionReply.h"
#include "core/GameContext.h"
#include "core/ResUpdateList.h"
#include "engine/base/Clock.h"
#include "kiv/layer/Indicator.h"
#include "popup/UpdateInfoPopup.h"
#include "popup/startup/ResUpdatePopups.h"

namespace dugout {
namespace {

constexpr int kUpdatePriority = -100;

bool isBusy() {
    const Node* indicator = Indicator::sharedIndicator();
    return indicator && indicator->isVisible();
}

}  // namespace

bool CommonController::init(bool refreshEnabled) {
    refreshEnabled_ = refreshEnabled;
    lastTick_ = Clock::nowMs();
    setKeypadEnabled(true);
    scheduleUpdate(kUpdatePriority);
    return true;
}

void CommonController::onEnter() {
    Layer::onEnter();
    MsgManager::getInstance()->subscribe(MsgId::kVirtualBackBtn, this, &CommonController::onMsg);
}

// Undoes onEnter(), so no message reaches a controller that has left the scene and re-entering
// doesn't subscribe twice.
void CommonController::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Layer::onExit();
}

void CommonController::update(float) {
    GameContext* game = GameContext::getInstance();
    MsgManager::getInstance()->processDelayMsgs();

    const int64_t serverTime = ApiServer::getInstance()->processFinishedRequests();
    const int64_t now = Clock::nowMs();
    // A server time above zero sets the clock outright; otherwise the frame's length is added.
    // With lastTick_ at 1000 and now at 1016, 16 ms are added.
    if (serverTime > 0) {
        game->setTime(serverTime);
    } else {
        game->addTime(now - lastTick_);
    }
    // Moved on in both cases, or the next frame would count this stretch again.
    lastTick_ = now;

    VeskApiServer::getInstance()->processFinishedRequest();
    game->update();
    if (refreshEnabled_) refreshSessionIfDue();
}

void CommonController::refreshSessionIfDue() {
    GameContext* game = GameContext::getInstance();
    if (!game->isAuthRefresh() || isBusy()) return;
    // Cleared only after the busy test, so a refresh that comes due while the indicator shows
    // waits for a later frame.
    game->setAuthRefresh(false);
    if (!refreshInFlight_.expired()) return;
    refreshInFlight_ =
        GameApi::authRefresh(ResUpdateList::sharedList()->getVersion(), {this, &CommonController::processAuthRefresh})
            .send();
}

void CommonController::processAuthRefresh(const JSONNode& data) {
    const bool resUpdated = data.getBool("resUpdated");
    // Update details are read only if resources are unchanged, so at most one of the two popups
    // opens.
    const auto updateInfo = resUpdated ? nullptr : data.getShared<UpdateInfo>("updateInfo");
    SessionReply::applyRefresh(data);
    if (resUpdated) ResUpdatePopup::create();
    if (updateInfo) UpdateInfoPopup::popup(*updateInfo);
    MsgManager::getInstance()->publish(MsgId::kSessionRefreshed);
}

void CommonController::onMsg(const Msg&) {
    keyBackClicked();
}

void CommonController::keyBackClicked() {
    if (isBusy()) return;
    if (Popup* popup = Popup::getTopMost()) return popup->onBackBtnClick(nullptr);
    MsgManager::getInstance()->publish(MsgId::kBackKey);
}

}  // namespace dugout
