/*
 * Shows the main challenge screen from a PvpGameInfo and starts games from it. changeView() stores
 * the team of a reply in GameContext and passes gameInfo to init(); onViewChanged() then fills the
 * lists and runs the entry popups. When these report step 0 the countdown starts, and its end
 * fetches new info that goes through changeView() again. The play and roster buttons send requests
 * whose replies decide the next popup or view.
 */
#include "controller/pvp/ChallengeController.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/pvp/PvpPopups.h"
#include "controller/pvp/PvpViews.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "model/PlayerRecord.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/pvp/PvpInfo.h"
#include "node/Countdown.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kRankContainerTag = 20193;
constexpr int kRecentGameListTag = 20194;
constexpr int kRemainTimeTag = 20195;
constexpr int kScrollNodeTag = 20196;

const ControllerRegister<ChallengeController> kRegister("ChallengeController");

}  // namespace

void ChallengeController::changeView(const JSONNode& reply) {
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
    NodeContext ctx;
    ctx.putSmartPtr("gameInfo", std::make_shared<PvpGameInfo>(reply["gameInfo"]));
    showViewAsync("challengeMain", ctx);
}

bool ChallengeController::init(NodeContext* ctx) {
    gameInfo_ = ctx->getSmartPtr<PvpGameInfo>("gameInfo");
    // Without gameInfo there is no screen. Its record and pitcherRecord are read below without a
    // test, so they have to be present.
    if (!gameInfo_) return false;
    const PvpRecord& own = *gameInfo_->record;
    ctx->putInt("remainTimeTag", kRemainTimeTag);
    // Uses the same formatter as onTick(), so the label is filled before the countdown starts and
    // keeps its form afterwards.
    ctx->putStr("remainTime", remainText(remainingUntil(gameInfo_->endDate)));
    ctx->putInt("rankContainerTag", kRankContainerTag);
    ctx->putInt("scrollNodeTag", kScrollNodeTag);
    ctx->putStr("teamName", own.teamName);
    ctx->putStr("badgeCode", own.badgeCode);
    ctx->putIntAsStr("rank", own.rank);
    putRecordCounts(*ctx, own);
    ctx->putIntAsStr("pvpPoint", own.pvpPoint);
    putPitcherAndRecent(*ctx, gameInfo_->pitcher, *gameInfo_->pitcherRecord, gameInfo_->recentGames);
    ctx->putInt("recentGameListTag", kRecentGameListTag);
    putBtnHandler("mbChallengeRosterBtn", &ChallengeController::onRosterBtnClick);
    putBtnHandler("mbGameStartBtn", &ChallengeController::onPlayBtnClick);
    useMainBack();
    useCenterButtons("challengeMenu");
    useRightButton("gameStartBtn");
    return true;
}

void ChallengeController::onViewChanged() {
    fillRanks(findNode(kRankContainerTag), gameInfo_->ranks, "challengeRankSlot");
    // The scroll view tags its content as its own, so the list is reached through the view.
    fillRecentGames(findNode(kScrollNodeTag), gameInfo_->recentGames);
    // std::exchange() hands over autoLoaded and clears it in the shared gameInfo, so a second run
    // with the same object passes false.
    showEntryPopups(this, "challengeRewardPopup_record", gameInfo_->prevRecord, gameInfo_->reward,
                    std::exchange(gameInfo_->autoLoaded, false), {this, [this](int step) {
                                                                      popupStep_ = step;
                                                                      // The countdown waits for step 0. Started earlier, a
                                                                      // season ending meanwhile would call onSeasonEnd(),
                                                                      // which hides all popups, the entry ones included.
                                                                      if (step == 0) startCountdown();
                                                                  }});
}

void ChallengeController::startCountdown() {
    Countdown::attach(this, gameInfo_->endDate, {this, &ChallengeController::onTick},
                      {this, &ChallengeController::onSeasonEnd});
}

void ChallengeController::onTick(int64_t remainingMs) {
    setText(kRemainTimeTag, remainText(remainingMs));
}

void ChallengeController::onSeasonEnd() {
    Popup::hideAll();
    GameApi::getPvpInfo({this, &ChallengeController::processInfo}).send();
}

void ChallengeController::processInfo(const JSONNode& reply) {
    changeView(reply);
}

void ChallengeController::onPlayBtnClick() {
    GameApi::playPvp(false, {this, &ChallengeController::processPlay, &ChallengeController::processError}).send();
}

void ChallengeController::processPlay(const JSONNode& reply) {
    const std::string state = reply["state"].asString();
    // WAIT opens a popup with the start time and refresh period, and PLAYING moves on to the
    // loading screen. Any other state leaves this screen as it is.
    if (state == "WAIT") {
        PvpWaitPopup::create(PvpMode::CHALLENGE, reply["startTime"].asLong(), reply["refreshPeriod"].asInt());
    } else if (state == "PLAYING") {
        ChallengeLoadingController::changeView(reply);
    }
}

bool ChallengeController::processError(const std::string& resultCode, const JSONNode&) {
    // Only an invalid starting pitcher is handled here; false leaves other codes to the caller.
    if (resultCode != "INVALID_STARTING_PITCHER") return false;
    UIAlertPopup::popup("invalidSpPopup");
    return true;
}

void ChallengeController::onRosterBtnClick() {
    GameApi::getPvpRoster({this, &ChallengeController::processRoster}).send();
}

void ChallengeController::processRoster(const JSONNode& reply) {
    NodeContext ctx;
    // Stored under the base type TeamRoster, the type by which PlayerProfileController::init()
    // asks for its roster key. The object stays a PvpRoster.
    ctx.putSmartPtr("roster", std::shared_ptr<TeamRoster>(std::make_shared<PvpRoster>(reply)));
    showViewAsync("challengeRoster", ctx);
}

}  // namespace dugout
