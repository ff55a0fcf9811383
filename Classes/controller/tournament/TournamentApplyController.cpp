/*
 * Shows the coming tournament's terms and sends the team's application. `init` fills the context
 * from the application info and offers the apply button only while `applyTime` is set. A click
 * asks for confirmation, then the request goes out and the reply's "applyStatus" decides: a wait
 * goes on in TournamentApplyPopup, a success stores the team and opens the screen the reply names,
 * a failure shows an alert. The refusals known here become alerts in `processError`.
 */
#include "api/GameApi.h"
#include "controller/tournament/TournamentController.h"
#include "controller/tournament/TournamentPopups.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/tournament/TournamentInfo.h"

namespace dugout {
namespace {

void alert(const std::string& layout) {
    UIAlertPopup::create(layout, MenuHandler([](Node*) { Popup::hideTopMost(); }));
}

// The coming tournament; while an application phase is open the team applies from here.
class TournamentApplyController : public TournamentController {
public:
    bool init(NodeContext* ctx) override {
        info_ = ctx->getSmartPtr<TmApplyInfo>("info");
        // The info is tested before anything reads it; without it the screen does not open.
        if (!info_ || !TournamentController::init(ctx)) return false;
        const Tournament& tm = *info_->tm;
        putTerms(*ctx, info_->tm, info_->condDescr, info_->applyAp, info_->applyTicketCnt, info_->currTeamCnt);
        // The whole-number division drops the rest: a period of 90 is shown as "1".
        ctx->putIntAsStr("roundPeriodMinute", tm.roundPeriod / 60);
        const Tournament::Status status = tm.getStatus(GameContext::getInstance()->getTime());
        // The date is announced only before the first application phase. In any other status both
        // keys are left unset.
        if (status == Tournament::Status::FIRST_APPLY_WAIT) {
            ctx->putInt("isNextTournament", 1);
            ctx->putStr("tmDateStr", tm.dateStr);
        }
        // Goes to the layout as a plain number, so renumbering the enum changes what the layout
        // receives.
        ctx->putInt("applyState", static_cast<int>(applyState(status)));
        ctx->putHandler("ruleBtnHandler", {this, [this] { TournamentRuleInfoPopup::create(info_->ruleDescr); }});
        ctx->putHandler("rewardInfoBtnHandler",
                        {this, [this] { TournamentRewardInfoPopup::create(info_->tm, info_->rewardDescr); }});
        putBtnHandler("mbTournamentApplyBtn", &TournamentApplyController::onApplyBtnClick);
        if (info_->applyTime) useRightButton("tournamentApplyBtn");
        return true;
    }

private:
    // What the headline says when there is no next tournament to announce.
    enum class ApplyState { Open = 1, Applied = 2, BetweenPhases = 3 };

    // `applyTime` is tested first and wins whatever the status says. With it unset, FIRST_APPLY
    // gives Applied (2), while FIRST_APPLY_WAIT gives BetweenPhases (3).
    ApplyState applyState(Tournament::Status status) const {
        if (info_->applyTime) return ApplyState::Open;
        // During a phase the server closes the application only to a team that has already sent one.
        const bool phaseOpen = status == Tournament::Status::FIRST_APPLY || status == Tournament::Status::SECOND_APPLY;
        return phaseOpen ? ApplyState::Applied : ApplyState::BetweenPhases;
    }

    void onApplyBtnClick() {
        UIConfirmPopup::popup("tournamentApplyConfirm", {this, &TournamentApplyController::onApplyConfirm});
    }

    void onApplyConfirm() {
        // The confirmation goes first, so that it does not lie beneath a popup opened by the
        // reply.
        Popup::hideTopMost();
        GameApi::applyTournament(
            {this, &TournamentApplyController::processApply, &TournamentApplyController::processError})
            .send();
    }

    void processApply(const JSONNode& reply) {
        const std::string status = reply["applyStatus"].asString();
        if (status == "WAIT") {
            // The server's delay is handed on; from here the popup does the asking and this screen
            // only waits behind it.
            TournamentApplyPopup::create(reply["checkDelay"].asInt());
        } else if (status == "SUCCESS") {
            // Stored before the view changes, so that the next screen finds the new team in
            // GameContext.
            GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
            changeView(reply);
        } else if (status == "FAILED") {
            // The same as when the wait ends so: the place was not had.
            alert("tournamentApplyFinishedPopup");
        }
    }

    // True means the refusal has been dealt with here. False passes it back, for a code this
    // screen has no alert for.
    bool processError(const std::string& resultCode, const JSONNode&) override {
        if (resultCode == "CANNOT_TOURNAMENT_APPLY") {
            alert("cannotTournamentApplyPopup");
        } else if (resultCode == "EXCEED_TOURNAMENT_TEAM_LIMIT" || resultCode == "NOT_TOURNAMENT_APPLY_TIME") {
            alert("tournamentApplyFinishedPopup");
        } else {
            return false;
        }
        return true;
    }

    std::shared_ptr<TmApplyInfo> info_;
};

const ControllerRegister<TournamentApplyController> kRegister("TournamentApplyController");

}  // namespace
}  // namespace dugout
