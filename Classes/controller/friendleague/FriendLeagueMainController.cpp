/*
 * Shows the running league and starts what the player can do in it: play the next game, see the
 * roster or the schedule, visit a team, or confirm the end. init copies info_ into the layout's
 * context and picks the buttons by two conditions, finished and isPlayable(). onViewChanged fills
 * the table, whose rows carry team ids for onSlotTouch. Calls that leave the screen set requested_
 * first, so the day's countdown doesn't fetch the state in between.
 */
#include "api/GameApi.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "controller/team/TeamRosterController.h"
#include "core/GameContext.h"
#include "engine/input/MenuItem.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/LadderMatchInfo.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/friendleague/FriendLeague.h"
#include "popup/CommonRecvRewardPopup.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20399;

// The league under way: the table, today's games against the daily limit, the next game and the end of the day.
class FriendLeagueMainController : public FriendLeagueController {
public:
    bool init(NodeContext* ctx) override {
        if (!FriendLeagueController::init(ctx)) return false;
        info_ = ctx->getSmartPtr<FriendLeagueMainInfo>("info");
        // The other methods use info_ unchecked, so the screen is refused without it.
        if (!info_) return false;
        reward_ = ctx->getSmartPtr<Reward>("reward");
        // changeView puts the team and the roster only together with a reward, and only the reward
        // popup needs them.
        if (reward_) {
            team_ = ctx->getSmartPtr<Team>("team");
            roster_ = ctx->getSmartPtr<TeamRoster>("roster");
        }
        const FriendLeagueMainInfo& info = *info_;
        ctx->putInt("listTag", kListTag);
        ctx->putHandler("slotTouchHandler", {this, &FriendLeagueMainController::onSlotTouch});
        setContextForLeague(*ctx, *info.league);
        // The next game is shown only when both teams are known, since each side's name, badge and
        // rank are read from its team.
        if (info.homeTeam && info.awayTeam) {
            ctx->putInt("existNextGame", 1);
            ctx->putStr("homeTeamName", info.homeTeam->teamName);
            ctx->putStr("homeBadgeCode", info.homeTeam->badgeCode);
            ctx->putStr("homeRank", std::to_string(info.getRank(info.homeTeam->teamId)));
            ctx->putStr("awayTeamName", info.awayTeam->teamName);
            ctx->putStr("awayBadgeCode", info.awayTeam->badgeCode);
            ctx->putStr("awayRank", std::to_string(info.getRank(info.awayTeam->teamId)));
        }
        ctx->putStr("todayGameCnt", std::to_string(info.todayGameCnt));
        ctx->putStr("todayGameLimit", std::to_string(info.todayGameLimit));
        // A limit of 0 would divide by zero, so it gives an empty bar. The casts keep the
        // fraction: 3 games of 12 give 0.25, where integer division would give 0.
        ctx->putFloat("playRatio", info.todayGameLimit == 0 ? 0.0F
                                                            : static_cast<float>(info.todayGameCnt) /
                                                                  static_cast<float>(info.todayGameLimit));
        ctx->putStr("totalGameCnt", std::to_string(info.totalGameCnt));
        ctx->putStr("totalGameLimit", std::to_string(info.totalGameLimit));
        if (!info.rewardImgPath.empty()) ctx->putStr("rewardImgPath", info.rewardImgPath);
        // A finished league has no day to count down, so neither the clock's keys nor the
        // countdown node are set up.
        if (info.finished) {
            ctx->putInt("isFinished", 1);
        } else {
            ctx->putStr("day", std::to_string(info.day));
            ctx->putLong("todayEndDate", info.todayEndDate);
            // When the day ends, this leads to onTimerEnd, which fetches the state and replaces
            // the screen.
            watchDeadline(*ctx, info.todayEndDate);
        }
        ctx->putHandler("helpBtnHandler", MenuHandler([](Node*) { UIAlertPopup::popup("friendLeagueModeHelpPopup"); }));

        // The start handler exists only while a game can be played; onEnter disables the button in
        // the remaining case of a league that is neither finished nor playable.
        if (info.isPlayable()) putBtnHandler("mbGameStartBtn", &FriendLeagueMainController::onGameStartBtnClick);
        putBtnHandler("mbRosterBtn", &FriendLeagueMainController::onRosterBtnClick);
        putBtnHandler("mbScheduleBtn", &FriendLeagueMainController::onScheduleBtnClick);
        putBtnHandler("mbConfirmBtn", &FriendLeagueMainController::onConfirmBtnClick);
        useCenterButtons("friendLeagueMenu");
        // The right button follows the same split: confirming the result once the league is over,
        // starting a game until then.
        if (info.finished) {
            useRightButton("confirmBtn");
        } else {
            useRightButton("gameStartBtn");
        }
        return true;
    }

    void onEnter() override {
        FriendLeagueController::onEnter();
        if (!info_->finished && !info_->isPlayable()) {
            // rightButton() may give null, in which case there is nothing to disable.
            if (auto* button = rightButton()) button->setEnabled(false);
        }
        // Shown once: a team visit comes back without the reward.
        if (const auto reward = std::exchange(reward_, nullptr))
            CommonRecvRewardPopup::create("FRIEND_PACK", team_, roster_, reward, {}, 1);
    }

    void onViewChanged() override {
        const auto me = GameContext::getInstance()->getTeam();
        // Takes the first team as the leader, so teams must be in table order. With 10 wins for
        // the leader and 7 for a team, "diff" is 3; the leader's own is 0.
        const int leaderWins = info_->teams.empty() ? 0 : info_->teams.front()->winCnt;
        // The lambda captures the locals by reference, so it may run only during this call.
        fillList(findNode(kListTag), info_->teams, [&](const auto& team) {
            NodeContext ctx;
            ctx.putInt("teamId", team->teamId);
            ctx.putStr("rank", std::to_string(team->rank));
            ctx.putStr("badgeCode", team->badgeCode);
            ctx.putStr("teamName", team->teamName);
            ctx.putStr("winCnt", std::to_string(team->winCnt));
            ctx.putStr("drawCnt", std::to_string(team->drawCnt));
            ctx.putStr("loseCnt", std::to_string(team->loseCnt));
            ctx.putStr("diff", std::to_string(leaderWins - team->winCnt));
            // Without a loaded own team, no row is marked.
            ctx.putInt("isMe", me && me->teamId == team->teamId);
            Node* slot = UIManager::sharedManager()->getNode("friendLeague_MainSlot", &ctx);
            // onSlotTouch reads the team to visit from this tag; without it a tap would open
            // nothing or the wrong team.
            if (slot) slot->setTag(team->teamId);
            return slot;
        });
    }

protected:
    void setViewData(FriendLeagueViewData& viewData) override {
        viewData.dataType = "MAIN";
        // The visit shares this object and doesn't copy it, so coming back shows the league as it
        // was at the last fetch.
        viewData.mainInfo = info_;
    }

private:
    void onGameStartBtnClick() {
        // Set before sending, so that a day ending while the call is under way doesn't fetch the
        // state as well. stateCallback clears it if the call fails.
        requested_ = true;
        GameApi::playFriendLeague(stateCallback({this,
                                                 [](const JSONNode& reply) {
                                                     NodeContext ctx;
                                                     // The reply is read as a ladder match, and the game
                                                     // goes on through the ladder's view for the starting
                                                     // pitcher.
                                                     ctx.putSmartPtr("info", std::make_shared<LadderMatchInfo>(reply));
                                                     showViewAsync("ladderStartingPitcher", std::move(ctx));
                                                 }}))
            .send();
    }

    void onRosterBtnClick() {
        requested_ = true;
        GameApi::getRoster(stateCallback({this,
                                          [](const JSONNode& reply) {
                                              TeamRosterController::changeView(reply, PlayerCategory::FIELDER, "");
                                          }}))
            .send();
    }

    void onScheduleBtnClick() {
        requested_ = true;
        GameApi::getFriendLeagueSchedule(
            stateCallback({this,
                           [](const JSONNode& reply) {
                               NodeContext ctx;
                               ctx.putSmartPtr("schedule", std::make_shared<FriendLeagueSchedule>(reply));
                               showView("friendLeagueSchedule", &ctx);
                           }}))
            .send();
    }

    void onConfirmBtnClick() {
        // requested_ isn't set here: this belongs to a finished league, for which init started no
        // countdown that would have to be held off.
        GameApi::finishFriendLeague(stateCallback({this,
                                                   [](const JSONNode& reply) {
                                                       NodeContext ctx;
                                                       ctx.putSmartPtr(
                                                           "result", std::make_shared<FriendLeagueFinishResult>(reply));
                                                       showView("friendLeagueResult", &ctx);
                                                   }}))
            .send();
    }

    std::shared_ptr<FriendLeagueMainInfo> info_;
    // Emptied by onEnter when the popup is shown, while team_ and roster_ stay; both are null if
    // no reward came.
    std::shared_ptr<Reward> reward_;
    std::shared_ptr<Team> team_;
    std::shared_ptr<TeamRoster> roster_;
};

const ControllerRegister<FriendLeagueMainController> kRegister("FriendLeagueMainController");

}  // namespace
}  // namespace dugout
