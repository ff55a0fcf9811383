/*
 * Runs the page of another team in the league and the roster reached from it. The page keeps a
 * copy of its context and passes it along to roster and schedule, so either can hand it back on
 * return. The schedule first needs a request; its reply is turned into model objects, which join
 * the copied context before the view opens.
 */
#include "api/GameApi.h"
#include "controller/league/LeagueController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "model/TeamDetailInfo.h"
#include "model/league/League.h"

namespace dugout {
namespace {

// Another team's page. Its roster and schedule are handed its records, so that coming back needs no request.
class LeagueTeamInfoController : public LeagueController {
public:
    bool init(NodeContext* ctx) override {
        visit_ = *ctx;
        putBtnHandler("mbBackBtn", {this, &LeagueTeamInfoController::requestCurrentLeague});
        linkView(this, "mbRosterBtn", "leagueOtherTeamRoster", visit_);
        putBtnHandler("mbScheduleBtn", &LeagueTeamInfoController::onScheduleBtnClick);
        // Init fails without "info", which lets onScheduleBtnClick dereference it unchecked.
        return visit_.containsSmartPtr("info");
    }

private:
    void onScheduleBtnClick() {
        const int teamId = visit_.getSmartPtr<TeamDetailInfo>("info")->team->teamId;
        GameApi::getLeagueSchedule(teamId, {this, &LeagueTeamInfoController::processSchedule}).send();
    }

    void processSchedule(const JSONNode& reply) {
        // Works on a second copy, so the schedule's records do not pile up in visit_.
        NodeContext ctx = visit_;
        ctx.putSmartPtr("league", std::make_shared<League>(reply["league"]));
        ctx.putSmartPtr("teamList", std::make_shared<LeagueTeamList>(reply["teams"]));
        ctx.putSmartPtr("gameList", std::make_shared<LeagueGameList>(LeagueGame::getGames(reply["games"])));
        showViewAsync("leagueOtherSchedule", ctx);
    }

    NodeContext visit_;
};

// Uses the general roster controller and gives it the name of the league's team page.
class LeagueOtherTeamRosterController : public OtherTeamRosterController {
public:
    bool init(NodeContext* ctx) override { return OtherTeamRosterController::init(ctx, "leagueTeamInfo"); }
};

const ControllerRegister<LeagueTeamInfoController> kRegisterInfo("LeagueTeamInfoController");
const ControllerRegister<LeagueOtherTeamRosterController> kRegisterRoster("LeagueOtherTeamRosterController");

}  // namespace
}  // namespace dugout
