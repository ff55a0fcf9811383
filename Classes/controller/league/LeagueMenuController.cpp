/*
 * Supplies the league's menu bar and the back button for views shared with other modes. Each menu
 * button sends a request, and its reply opens the roster, schedule, ranks or club house. Schedule
 * and rank requests also pass errors to LeagueController::processError, so a league that is busy
 * leads to its waiting screen from here too.
 */
#include "api/GameApi.h"
#include "controller/feed/ClubHouseController.h"
#include "controller/league/LeaguePlayerRankController.h"
#include "model/Item.h"
#include "model/league/League.h"

namespace dugout {
namespace {

// The buttons in the middle of the menu bar while a season runs.
class LeagueMenuController : public LeagueController {
public:
    // Does not call the base init, so the bar carries its own buttons and no leagueBtn handler.
    bool init(NodeContext*) override {
        putBtnHandler("mbLeagueRosterBtn", {this, &LeagueMenuController::onRosterBtnClick});
        putBtnHandler("mbLeagueScheduleBtn", &LeagueMenuController::onScheduleBtnClick);
        putBtnHandler("mbLeagueRankBtn", &LeagueMenuController::onRankBtnClick);
        putBtnHandler("mbClubHouseBtn", {this, [this] {
                                             GameApi::getFeeds({this, &ClubHouseController::changeView}).send();
                                         }});
        useMainBack();
        useCenterButtons("leagueMenu");
        return true;
    }

private:
    // Asks anew at each press, so the schedule and the give-up data are as the server has them at
    // that moment.
    void onScheduleBtnClick() {
        GameApi::getLeagueSchedule({this, &LeagueMenuController::processSchedule, &LeagueController::processError})
            .send();
    }

    void processSchedule(const JSONNode& reply) {
        const auto league = std::make_shared<League>(reply["league"]);
        NodeContext ctx;
        ctx.putSmartPtr("league", league);
        ctx.putSmartPtr("teamList", std::make_shared<LeagueTeamList>(reply["teams"]));
        ctx.putBool("isGiveupEnabled", reply["giveupEnabled"].asBool());
        ctx.putSmartPtr("giveupItem", reply.getShared<Item>("giveupItem"));
        // Both branches use the key "gameList" but store different types in it. View and type
        // belong together: the regular view gets a LeagueGameList, the post-season view a
        // PostSeasonGameList. A new branch must keep such a pair.
        if (league->isRegularSeason()) {
            ctx.putSmartPtr("gameList", std::make_shared<LeagueGameList>(LeagueGame::getGames(reply["games"])));
            showView("leagueSchedule", &ctx);
        } else {
            ctx.putSmartPtr("gameList", std::make_shared<PostSeasonGameList>(reply["games"]));
            showView("postSeasonSchedule", &ctx);
        }
    }

    void onRankBtnClick() {
        GameApi::getLeagueRanks({this, &LeagueMenuController::processRanks, &LeagueController::processError}).send();
    }

    // The ranks always open on the fielders; the view's own buttons switch to the pitchers without
    // another request.
    void processRanks(const JSONNode& reply) { LeaguePlayerRankController::changeView(reply, PlayerCategory::FIELDER); }
};

// Gives a view that several modes share its way back to the league.
class LeagueSubMenuController : public LeagueController {
public:
    bool init(NodeContext*) override {
        // Uses onLeagueBtnClick rather than requestCurrentLeague, so going back also publishes the
        // league button's event.
        putBtnHandler("mbBackBtn", {this, &LeagueSubMenuController::onLeagueBtnClick});
        return true;
    }
};

const ControllerRegister<LeagueMenuController> kRegisterMenu("LeagueMenuController");
const ControllerRegister<LeagueSubMenuController> kRegisterSubMenu("LeagueSubMenuController");

}  // namespace
}  // namespace dugout
