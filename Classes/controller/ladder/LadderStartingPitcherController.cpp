/*
 * Shows the two starting pitchers of a match and moves on to the key-player view when the
 * presentation reports its end. The match info travels in the context under "info": changeView
 * puts it there, init takes it out and keeps it, and onFinished passes the same object to the next
 * view. An unseen popup spans the time between onEnter and onExit.
 */
#include "controller/ladder/LadderStartingPitcherController.h"

#include "kiv/popup/Popup.h"
#include "model/Clamped.h"
#include "model/LadderMatchInfo.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "popup/ladder/LadderMatchingPopup.h"
#include "util/Places.h"

namespace dugout {
namespace {

const ControllerRegister<LadderStartingPitcherController> kRegister("LadderStartingPitcherController");
const PlaceRegister<LadderStartingPitcherPlace> kPlace([](const LadderStartingPitcherPlace& place) {
    LadderStartingPitcherController::changeView(place.info);
});

// Shared by the way in and the way out, so both views receive the match under the same key.
void showMatchView(const std::string& view, const std::shared_ptr<LadderMatchInfo>& info) {
    NodeContext ctx;
    ctx.putSmartPtr("info", info);
    KivController::showView(view, &ctx);
}

}  // namespace

void LadderStartingPitcherController::changeView(const std::shared_ptr<LadderMatchInfo>& info) {
    showMatchView("ladderStartingPitcher", info);
}

bool LadderStartingPitcherController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<LadderMatchInfo>("info");
    if (!info_) return false;
    putMatchTeams(*ctx, *info_);
    // The context gets raw pointers here; info_ holds the match whose rosters they were taken
    // from.
    ctx->putPtr("homePitcher", info_->homeRoster->getStartingPitcher().get());
    ctx->putPtr("awayPitcher", info_->awayRoster->getStartingPitcher().get());
    // The screen shows one more than the stored number: a stored 0 is shown as 1, a stored 4 as 5.
    const int spNo = clampedSum({info_->spNo, 1});
    ctx->putInt("spNo", spNo);
    ctx->putIntAsStr("spNoStr", spNo);
    // For other game types the key is left out altogether, not set to 0.
    if (info_->gameType == "LADDER") ctx->putInt("isPointVisible", 1);
    ctx->putCallFunc("finishedCall", {this, &LadderStartingPitcherController::onFinished});
    blockBack();
    return true;
}

void LadderStartingPitcherController::onEnter() {
    ScreenController::onEnter();
    // Unseen: it keeps touches from the bars while the presentation plays.
    Popup::create(false);
}

void LadderStartingPitcherController::onExit() {
    // Takes down the popup made in onEnter, which would otherwise go on holding touches on the
    // next screen. It hides all other open popups as well.
    Popup::hideAll();
    ScreenController::onExit();
}

void LadderStartingPitcherController::onFinished() {
    // Any type other than FRIEND_LEAGUE leads to the ladder's view.
    showMatchView(info_->gameType == "FRIEND_LEAGUE" ? "friendLeagueKeyPlayer" : "ladderKeyPlayer", info_);
}

}  // namespace dugout
