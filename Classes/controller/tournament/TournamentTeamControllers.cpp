/*
 * Handles the side trips from the tournament bracket: another team's details, a roster, and views
 * that only need a way back. The round record travels through the contexts, so the team view and
 * the own roster reopen the bracket from it, while another team's roster first returns to that
 * team's details. The shared views hold no such record and request the tournament again.
 */
#include "api/GameApi.h"
#include "controller/RosterController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "controller/tournament/TournamentController.h"
#include "core/GameContext.h"
#include "model/Team.h"
#include "model/TeamDetailInfo.h"
#include "model/TeamRoster.h"
#include "model/tournament/TournamentInfo.h"

namespace dugout {
namespace {

// Another team of the bracket. Its records travel along, so that coming back needs no request.
class TournamentTeamInfoController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        const auto roundInfo = ctx->getSmartPtr<TmRoundInfo>("roundInfo");
        // All three are checked here because the roster view behind mbRosterBtn gets this same
        // context and needs them too.
        if (!roundInfo || !ctx->containsSmartPtr("info") || !ctx->containsSmartPtr("roster")) return false;
        putBtnHandler("mbBackBtn", {this, [roundInfo] { TournamentController::changeView(roundInfo); }});
        linkView(this, "mbRosterBtn", "tournamentTeamRoster", *ctx);
        return true;
    }
};

// The own roster, or that of a team from the bracket, which can only be looked at.
class TournamentTeamRosterController : public RosterController {
public:
    bool init(NodeContext* ctx) override {
        const auto roster = ctx->getSmartPtr<TeamRoster>("roster");
        roundInfo_ = ctx->getSmartPtr<TmRoundInfo>("roundInfo");
        if (!roster || !roundInfo_) return false;
        const auto& team = GameContext::getInstance()->getTeam();
        // Settled before the base init, whose mode depends on it; without a team of the player's
        // own, the roster counts as another's.
        isMyTeam_ = team && roster->teamId == team->teamId;
        if (!RosterController::init(ctx, isMyTeam_ ? "ALL_FUE" : "DECK")) return false;
        if (!isMyTeam_) {
            // Kept as a member because the back button needs it long after init, to open the
            // team's details with the same records.
            visit_ = *ctx;
            if (!visit_.containsSmartPtr("info")) return false;
        }
        ctx->putInt("isMyTeam", isMyTeam_ ? 1 : 0);
        putBtnHandler("mbBackBtn", &TournamentTeamRosterController::onBackBtnClick);
        return true;
    }

private:
    void onCardClick(Node* sender) override { showBigCard(sender, isMyTeam_ ? "ALL" : "DECK"); }

    // The own roster was opened straight from the bracket, so it skips the team details.
    void onBackBtnClick() {
        if (isMyTeam_) return TournamentController::changeView(roundInfo_);
        showViewAsync("tournamentTeamInfo", visit_);
    }

    bool isMyTeam_ = false;
    std::shared_ptr<TmRoundInfo> roundInfo_;
    NodeContext visit_;
};

// Gives a view that the tournament shares with others its way back to the tournament.
class TournamentSubMenuController : public ScreenController {
public:
    bool init(NodeContext*) override {
        putBtnHandler("mbBackBtn",
                      {this, [this] {
                           GameApi::getTournament({this, &TournamentSubMenuController::processTournament}).send();
                       }});
        return true;
    }

private:
    void processTournament(const JSONNode& reply) { TournamentController::changeView(reply); }
};

// The classes sit in an unnamed namespace, so other source files can reach them only through these
// registered names.
const ControllerRegister<TournamentTeamInfoController> kRegisterInfo("TournamentTeamInfoController");
const ControllerRegister<TournamentTeamRosterController> kRegisterRoster("TournamentTeamRosterController");
const ControllerRegister<TournamentSubMenuController> kRegisterSubMenu("TournamentSubMenuController");

}  // namespace
}  // namespace dugout
