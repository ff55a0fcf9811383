/*
 * Shows how the tournament ended and hands out its rewards. `init` offers just the buttons that
 * the result info allows. Both rewards share one callback: `processReward` opens the reward popup,
 * closing it leads to the completed achievements if there are some, and `proceed` then asks for
 * the tournament again, so the next screen follows the server's state. A refusal over the player's
 * year opens a year popup, whose choice repeats the request.
 */
#include "api/GameApi.h"
#include "controller/main/MainLayerController.h"
#include "controller/tournament/TournamentController.h"
#include "controller/tournament/TournamentPopups.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Clamped.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/YearSelectOption.h"
#include "model/live/CompleteAchv.h"
#include "model/tournament/TournamentInfo.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/CompleteAchvPopup.h"
#include "popup/YearSelectPopup.h"

namespace dugout {
namespace {

// After the tournament: the champion, how far the team came, and the rewards for that and for a right guess.
class TournamentResultController : public TournamentController, public YearSelectPopupDelegate {
public:
    bool init(NodeContext* ctx) override {
        info_ = ctx->getSmartPtr<TmResultInfo>("info");
        if (!info_ || !TournamentController::init(ctx)) return false;
        const Tournament& tm = *info_->tm;
        putTerms(*ctx, info_->tm, info_->condDescr, info_->applyAp, info_->applyTicketCnt, info_->currTeamCnt);
        if (info_->winnerExist) {
            ctx->putInt("existWinner", 1);
            ctx->putStr("winnerTeamName", info_->winnerTeamName);
            ctx->putStr("winnerBadgeCode", info_->winnerBadgeCode);
            // Nested on purpose within the winner's block: without a champion there is no right
            // guess to reward, and the button's keys stay unset.
            if (info_->pollRewardReceivable) {
                ctx->putBool("pollRewardReceivable", true);
                ctx->putHandler("pollRewardBtnHandler", {this, &TournamentResultController::onPollRewardBtnClick});
            }
        }
        if (info_->applied) {
            ctx->putInt("isApplied", 1);
            ctx->putStr("myTeamName", info_->myTeamName);
            ctx->putStr("myBadgeCode", info_->myBadgeCode);
            ctx->putStr("myRecord", recordOf(tm, info_->myLastRoundNo));
        }
        // Both the handler and the button depend on this flag, so a team with nothing to collect
        // sees neither.
        if (info_->rewardReceivable) {
            putBtnHandler("mbLadderRewardBtn", &TournamentResultController::onRewardBtnClick);
            useRightButton("ladderRewardBtn");
        }
        ctx->putHandler("ruleBtnHandler", {this, [this] { TournamentRuleInfoPopup::create(info_->ruleDescr); }});
        ctx->putHandler("rewardInfoBtnHandler",
                        {this, [this] { TournamentRewardInfoPopup::create(info_->tm, info_->rewardDescr); }});
        return true;
    }

    // The last round number is one past the final for the champion. With a `maxRoundNo` of 5, 6
    // gives "first" and 5 gives "second", while 3 gives the slot count of round 3 as text.
    static std::string recordOf(const Tournament& tm, int lastRoundNo) {
        // Widened before 1 is added, so that the sum cannot overflow even for the largest int.
        if (lastRoundNo == int64_t{tm.maxRoundNo} + 1) return "first";
        if (lastRoundNo == tm.maxRoundNo) return "second";
        return std::to_string(tm.getMaxSlotNo(lastRoundNo));
    }

private:
    // One callback for both rewards, so their replies and refusals are treated alike.
    ApiCallback rewardCallback() {
        return {this, &TournamentResultController::processReward, &TournamentResultController::processError};
    }

    void onRewardBtnClick() { GameApi::receiveTournamentReward(rewardCallback()).send(); }
    void onPollRewardBtnClick() { GameApi::receiveTournamentPollReward(rewardCallback()).send(); }

    // No year choice exists for the poll's reward: the choice always repeats the tournament's.
    void onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) override {
        // `option` must not be null. The reply takes the same way as the first time, so a year
        // that is refused again opens the year popup again.
        GameApi::receiveTournamentReward(*option, rewardCallback()).send();
    }

    void processReward(const JSONNode& reply) {
        const auto team = std::make_shared<Team>(reply["team"]);
        const auto roster = std::make_shared<TeamRoster>(reply["roster"]);
        const auto reward = std::make_shared<Reward>(reply["reward"]);
        // Kept in a member, because they are shown only after the reward popup has closed. A reply
        // without any adds nothing.
        if (const auto achieved = reply.findFilled("completeAchvs")) CompleteAchv::getList(*achieved, completeAchvs_);
        CommonRecvRewardPopup::create("TOURNAMENT", team, roster, reward,
                                      {this, &TournamentResultController::onRecvRewardClose});
    }

    void onRecvRewardClose() {
        // The popups are cleared first, so that the achievements or the next screen do not open
        // beneath them.
        Popup::hideAll();
        if (completeAchvs_.empty()) return proceed();
        // The exchange empties the member as it hands the list over. Otherwise the achievements of
        // one reward would be shown again after the other.
        CompleteAchvPopup::create(std::exchange(completeAchvs_, {}), {this, &TournamentResultController::proceed});
    }

    void proceed() { requestTournament(); }

    // A lock that could not be had only shows an alert and leaves the button for another try. Any
    // code not named here returns false and is passed back.
    bool processError(const std::string& resultCode, const JSONNode&) override {
        if (resultCode == "CANNOT_ACQUIRE_LOCK") {
            UIAlertPopup::create("cannotRecvRewardPopup", MenuHandler([](Node*) { Popup::hideTopMost(); }));
        } else if (resultCode == "NOT_EXIST_TOURNAMENT") {
            // With the tournament gone there is no result to go back to, so the way leads to the
            // main screen.
            MainLayerController::goToMain();
        } else if (resultCode == "INVALID_PLAYER_YEAR_OPTION") {
            // This screen is the delegate, so the choice arrives in `onSendSelectedYearInfo`.
            YearSelectPopup::create(this);
        } else {
            return false;
        }
        return true;
    }

    std::shared_ptr<TmResultInfo> info_;
    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs_;
};

const ControllerRegister<TournamentResultController> kRegister("TournamentResultController");

}  // namespace
}  // namespace dugout
