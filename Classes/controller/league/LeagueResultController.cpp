/*
 * Shows how the season ended and hands out its reward. init puts the grade change and the reward
 * sums into the context, and the standings follow in onViewChanged. The reward button starts a
 * chain: a request, perhaps a choice of year and a second request, then the reward popup, then any
 * achievements, and at last a request for the current league. Rewards that were already received
 * join the chain where the popup closes.
 */
#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/league/LeagueStandingController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Reward.h"
#include "model/TeamRoster.h"
#include "model/YearSelectOption.h"
#include "model/league/LeagueInfo.h"
#include "model/live/CompleteAchv.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/CompleteAchvPopup.h"
#include "popup/YearSelectPopup.h"

namespace dugout {
namespace {

// Passed to the view as gradeDiff, so the layout depends on these numbers.
constexpr int kPromoted = 1, kStayed = 2, kRelegated = 3;

// The final table, the change of grade and the season's rewards.
class LeagueResultController : public LeagueStandingController, public YearSelectPopupDelegate {
public:
    bool init(NodeContext* ctx) override {
        const auto nextGrade = ctx->getSmartPtr<GradeInfo>("nextGrade");
        const auto rewards = ctx->getSmartPtr<LeagueRewardList>("rewardList");
        // Short-circuiting keeps the base init from running when the grade or the rewards are
        // missing; league_ and teamList_ are read only after it has succeeded.
        if (!nextGrade || !rewards || !LeagueStandingController::init(ctx)) return false;

        ctx->putIntAsStr("grade", league_->grade);
        ctx->putStr("gradeName", league_->gradeName);
        ctx->putStr("nextGradeName", nextGrade->gradeName);
        // Without an own team in the list, its name, badge and rank are left unset and the rest of
        // the screen is still filled.
        if (const LeagueTeam* own = teamList_->findOwn()) {
            ctx->putStr("teamName", own->teamName);
            ctx->putStr("badgeCode", own->badgeCode);
            ctx->putInt("rank", own->rank);
        }
        // A higher grade number is the better one here: from 3 to 4 gives kPromoted, from 3 to 3
        // kStayed, from 3 to 2 kRelegated.
        ctx->putInt("gradeDiff", nextGrade->grade > league_->grade    ? kPromoted
                                 : nextGrade->grade == league_->grade ? kStayed
                                                                      : kRelegated);
        // Summed from the numbers, not from the formatted texts. Rewards of 1000 and 500 fill
        // title1, ap1, title2 and ap2, and make a total of 1500; no rewards give a total of 0.
        int64_t totalAp = 0;
        for (int no = 0; const auto& reward : *rewards) {
            ctx->putStr(fmt::format("title{}", ++no), reward->rewardName);
            ctx->putStr(fmt::format("ap{}", no), KivUtils::addCommas(reward->ap));
            totalAp += reward->ap;
        }
        ctx->putStr("totalAp", KivUtils::addCommas(totalAp));

        putBtnHandler("mbLeagueRosterBtn", {this, &LeagueResultController::onRosterBtnClick});
        putBtnHandler("mbLadderRewardBtn", &LeagueResultController::onRewardBtnClick);
        useMainBack();
        useCenterButtons("leagueResultMenu");
        useRightButton("ladderRewardBtn");
        return true;
    }

    void onViewChanged() override { initList(); }

private:
    // The post-season has decided `rank`; the best record is that of the regular season's winner.
    float getTopWinScore() const override { return findTeamByPrevRank(1)->winScore; }

    // Shared by the request with a year and the one without, so a year that is refused brings the
    // choice up again.
    ApiCallback rewardCallback() {
        return {this, &LeagueResultController::processRecvReward, &LeagueResultController::processRecvRewardError};
    }

    // Sent without a year at first. Only if the server answers INVALID_PLAYER_YEAR_OPTION is the
    // player asked, and onSendSelectedYearInfo repeats the request with the answer.
    void onRewardBtnClick() { GameApi::receiveLeagueReward(rewardCallback()).send(); }

    void onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) override {
        GameApi::receiveLeagueReward(*option, rewardCallback()).send();
    }

    void processRecvReward(const JSONNode& reply) {
        const auto team = std::make_shared<Team>(reply["team"]);
        const auto roster = std::make_shared<TeamRoster>(reply["roster"]);
        const auto reward = std::make_shared<Reward>(reply["reward"]);
        // Kept in the member until the reward popup closes, so that the two popups come one after
        // the other. The field is optional, and without it the list stays as it was.
        if (const auto achieved = reply.findFilled("completeAchvs")) CompleteAchv::getList(*achieved, completeAchvs_);
        CommonRecvRewardPopup::create("LEAGUE", team, roster, reward,
                                      {this, &LeagueResultController::onRecvRewardClose});
    }

    // An invalid status is taken to mean that the reward was already received, so closing that
    // alert goes on just as closing the reward popup does. Other codes are reported as not
    // handled.
    bool processRecvRewardError(const std::string& resultCode, const JSONNode&) {
        if (resultCode == "INVALID_LEAGUE_STATUS") {
            UIAlertPopup::create("alreadyRecvRewardPopup",
                                 MenuHandler{this, &LeagueResultController::onRecvRewardClose});
        } else if (resultCode == "INVALID_PLAYER_YEAR_OPTION") {
            YearSelectPopup::create(this);
        } else {
            return false;
        }
        return true;
    }

    void onRecvRewardClose() {
        // Must come before the achievement popup is made, or it would hide that one too.
        Popup::hideAll();
        if (completeAchvs_.empty()) return proceed();
        // The exchange leaves the member empty as the list goes to the popup, so the same
        // achievements cannot be shown twice. The league is asked for only when this popup closes.
        CompleteAchvPopup::create(std::exchange(completeAchvs_, {}), {this, &LeagueResultController::proceed});
    }

    // Gives both ends of the chain one way out; the league's status in the reply then decides on
    // the next screen.
    void proceed() { requestCurrentLeague(); }

    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs_;
};

const ControllerRegister<LeagueResultController> kRegister("LeagueResultController");

}  // namespace
}  // namespace dugout
