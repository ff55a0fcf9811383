#include "controller/pvp/ChallengeController.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/pvp/PvpPopups.h"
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
constexpr size_t kRankSlots = 10;

const ControllerRegister<ChallengeController> kRegister("ChallengeController");

std::string remainText(int64_t remainingMs) {
    return KivUtils::getRemainTimeStr(remainingMs, "%02d:%02d:%02d") + " 남음";
}

int64_t remainingOf(int64_t endDate) {
    return std::max<int64_t>(endDate - GameContext::getInstance()->getTime(), 0);
}

void putRecordCounts(NodeContext& ctx, const PvpRecord& record) {
    ctx.putIntAsStr("winCnt", record.winCnt);
    ctx.putIntAsStr("drawCnt", record.drawCnt);
    ctx.putIntAsStr("loseCnt", record.loseCnt);
}

Node* makeRankSlot(const std::shared_ptr<PvpRecord>& record) {
    NodeContext ctx;
    if (!record) return UIManager::sharedManager()->getNode("challengeRankSlot_empty", &ctx);
    ctx.putStr("teamName", record->teamName);
    ctx.putStr("badgeCode", record->badgeCode);
    ctx.putIntAsStr("rank", record->rank);
    putRecordCounts(ctx, *record);
    ctx.putIntAsStr("pvpPoint", record->pvpPoint);
    ctx.putInt("isMe", record->me ? 1 : 0);
    return UIManager::sharedManager()->getNode("challengeRankSlot", &ctx);
}

Node* makeRecentGameSlot(const std::shared_ptr<PvpRecentGame>& game) {
    NodeContext ctx;
    ctx.putStr("date", game->date);
    ctx.putStr("otherTeamName", game->otherTeamName);
    ctx.putStr("otherBadgeCode", game->otherBadgeCode);
    ctx.putIntAsStr("homeScore", game->homeScore);
    ctx.putIntAsStr("awayScore", game->awayScore);
    ctx.putStr("winStatus", game->winStatus == PvpRecentGame::Result::WIN    ? "승"
                            : game->winStatus == PvpRecentGame::Result::DRAW ? "무"
                                                                             : "패");
    return UIManager::sharedManager()->getNode("challengeRecentGameSlot", &ctx);
}

}  // namespace

void ChallengeController::changeView(const JSONNode& reply) {
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
    NodeContext ctx;
    ctx.putSmartPtr("gameInfo", std::make_shared<PvpGameInfo>(reply["gameInfo"]));
    showViewAsync("challengeMain", ctx);
}

bool ChallengeController::init(NodeContext* ctx) {
    gameInfo_ = ctx->getSmartPtr<PvpGameInfo>("gameInfo");
    if (!gameInfo_) return false;
    const PvpRecord& own = *gameInfo_->record;
    ctx->putInt("remainTimeTag", kRemainTimeTag);
    ctx->putStr("remainTime", remainText(remainingOf(gameInfo_->endDate)));
    ctx->putInt("rankContainerTag", kRankContainerTag);
    ctx->putInt("scrollNodeTag", kScrollNodeTag);
    ctx->putStr("teamName", own.teamName);
    ctx->putStr("badgeCode", own.badgeCode);
    ctx->putIntAsStr("rank", own.rank);
    putRecordCounts(*ctx, own);
    ctx->putIntAsStr("pvpPoint", own.pvpPoint);
    ctx->putPtr("pitcher", static_cast<Player*>(gameInfo_->pitcher.get()));
    for (const char* name : {"pitW", "pitL", "pitK", "pitBb"})
        ctx->putIntAsStr(name, gameInfo_->pitcherRecord->getInt(name));
    ctx->putFormatStr("pitEra", "%.2f", gameInfo_->pitcherRecord->getFloat("pitEra"));
    const RecentCounts counts = countResults(gameInfo_->recentGames);
    ctx->putIntAsStr("recentWinCnt", counts.win);
    ctx->putIntAsStr("recentDrawCnt", counts.draw);
    ctx->putIntAsStr("recentLoseCnt", counts.lose);
    ctx->putInt("recentGameListTag", kRecentGameListTag);
    putBtnHandler("mbChallengeRosterBtn", &ChallengeController::onRosterBtnClick);
    putBtnHandler("mbGameStartBtn", &ChallengeController::onPlayBtnClick);
    useMainBack();
    useCenterButtons("challengeMenu");
    useRightButton("gameStartBtn");
    return true;
}

void ChallengeController::onViewChanged() {
    std::vector<std::shared_ptr<PvpRecord>> rows = gameInfo_->ranks;
    if (rows.size() < kRankSlots) rows.resize(kRankSlots);
    fillList(findNode(kRankContainerTag), rows, makeRankSlot);
    fillList(findNode(kRecentGameListTag), gameInfo_->recentGames, makeRecentGameSlot);
    if (gameInfo_->reward) return showPrevRecord();
    showAutoLoaded();
}

// Back on any of these alerts goes on as OK does, so the countdown always starts in the end.
void ChallengeController::showPrevRecord() {
    popupStep_ = 1;
    const PvpRecord& record = *gameInfo_->prevRecord;
    NodeContext ctx;
    ctx.putStr("rank", KivUtils::addCommas(record.rank));
    putRecordCounts(ctx, record);
    UIAlertPopup::create("challengeRewardPopup_record",
                         {this,
                          [this] {
                              Popup::hideAll();
                              showReward();
                          }},
                         &ctx);
}

void ChallengeController::showReward() {
    popupStep_ = 2;
    NodeContext ctx;
    ctx.putStr("ap", KivUtils::addCommas(gameInfo_->reward->ap));
    ctx.putStr("cash", KivUtils::addCommas(gameInfo_->reward->cash));
    UIAlertPopup::create("challengeRewardPopup_reward",
                         {this,
                          [this] {
                              Popup::hideAll();
                              showAutoLoaded();
                          }},
                         &ctx);
}

void ChallengeController::showAutoLoaded() {
    popupStep_ = 0;
    startCountdown();
    if (!std::exchange(gameInfo_->autoLoaded, false)) return;
    UIAlertPopup::create("challengeRosterAutoLoadedPopup", MenuHandler([](Node*) { Popup::hideTopMost(); }));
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
    GameApi::getPvpInfo({this, [](const JSONNode& reply) { changeView(reply); }}).send();
}

void ChallengeController::onPlayBtnClick() {
    GameApi::playPvp(false, {this, &ChallengeController::processPlay, &ChallengeController::processError}).send();
}

void ChallengeController::processPlay(const JSONNode& reply) {
    const std::string state = reply["state"].asString();
    if (state == "WAIT") {
        PvpWaitPopup::create(PvpMode::CHALLENGE, reply["startTime"].asLong(), reply["refreshPeriod"].asInt());
    } else if (state == "PLAYING") {
        ChallengeLoadingController::changeView(reply);
    }
}

bool ChallengeController::processError(const std::string& resultCode, const JSONNode&) {
    if (resultCode != "INVALID_STARTING_PITCHER") return false;
    UIAlertPopup::popup("invalidSpPopup");
    return true;
}

void ChallengeController::onRosterBtnClick() {
    GameApi::getPvpRoster({this, &ChallengeController::processRoster}).send();
}

void ChallengeController::processRoster(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("roster", std::shared_ptr<TeamRoster>(std::make_shared<PvpRoster>(reply)));
    showViewAsync("challengeRoster", ctx);
}

}  // namespace dugout
