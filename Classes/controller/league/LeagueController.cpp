/*
 * Turns a league reply into a screen. changeView reads the league's status, fills a context with
 * the models the matching view needs and shows it; a second overload does the same for error codes
 * that mean the league is busy. The instance methods send the requests and feed replies and errors
 * back into these two, so a subclass only has to call requestCurrentLeague or proceedCurrentLeague
 * to move on.
 */
#include "controller/league/LeagueController.h"

#include "AppContext.h"
#include "api/GameApi.h"
#include "controller/feed/ClubHouseController.h"
#include "controller/league/LeagueWaitController.h"
#include "controller/live/LiveLoadingController.h"
#include "controller/team/TeamRosterController.h"
#include "core/GameContext.h"
#include "model/TeamRoster.h"
#include "model/league/LeagueAwards.h"
#include "model/league/LeagueInfo.h"
#include "node/MenuBarBadge.h"
#include "node/StatusBar.h"
#include "util/Places.h"

namespace dugout {
namespace {

const ControllerRegister<LeagueController> kRegister("LeagueController");
// Opens the league on behalf of the screen in place.from, with no LeagueController at hand. The
// lambdas choose between the two changeView overloads and mirror processLeague and processError.
const PlaceRegister<LeaguePlace> kPlace([](const LeaguePlace& place) {
    GameApi::getCurrentLeague({place.from, [](const JSONNode& reply) { LeagueController::changeView(reply); },
                               [](const std::string& resultCode, const JSONNode& errorParams) {
                                   return LeagueController::changeView(resultCode, errorParams);
                               }})
        .send();
});

// Every view that lists teams expects them under this one key, whichever status led to it.
void putTeamList(NodeContext& ctx, const JSONNode& reply) {
    ctx.putSmartPtr("teamList", std::make_shared<LeagueTeamList>(reply["teams"]));
}

void showStart(NodeContext& ctx, const JSONNode& reply) {
    ctx.putSmartPtr("info", std::make_shared<LeagueCreateInfo>(reply));
    putTeamList(ctx, reply);
    // The roster goes to the status bar and not into the context, so it is stored before the view
    // is asked for.
    StatusBar::storeRoster(std::make_shared<TeamRoster>(reply["roster"]));
    ScreenController::showViewAsync("leagueStart", ctx);
}

// Serves both READY and ROUND_END, so the view has to tell the two apart from the league object if
// it needs to.
void showMain(NodeContext& ctx, const JSONNode& reply) {
    putTeamList(ctx, reply);
    ctx.putSmartPtr("mainInfo", std::make_shared<LeagueMainInfo>(reply["mainInfo"]));
    const int feedCnt = reply["feedCnt"].asInt();
    GameContext* game = GameContext::getInstance();
    // The presence of the field decides; its value is not read. LeagueMainController looks at the
    // flag once its view is up, so flag and reward are set before the view is requested.
    if (reply.has("showReviewPopup")) {
        game->setReviewRewardCash(reply["reviewRewardCash"].asInt());
        game->setShowReviewPopup(true);
    }
    MenuBarBadge::setNumber("feed", feedCnt);
    ScreenController::showViewAsync("leagueMain", ctx);
}

void showResult(NodeContext& ctx, const JSONNode& reply) {
    ctx.putSmartPtr("nextGrade", std::make_shared<GradeInfo>(reply["nextGrade"]));
    ctx.putSmartPtr("rewardList", std::make_shared<LeagueRewardList>(reply["rewards"].asSharedList<LeagueReward>()));
    putTeamList(ctx, reply);
    const auto roster = std::make_shared<TeamRoster>(reply["roster"]);
    // The reply brings a new team as well as a new roster. Both are stored before the result view
    // is asked for, so it does not open beside old data.
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]));
    StatusBar::storeRoster(roster);
    ScreenController::showViewAsync("leagueResult", ctx);
}

// Takes no context: the live loading screen works from the raw reply, and the league object made
// in changeView is dropped.
void showGame(const JSONNode& reply) {
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), true);
    LiveLoadingController::changeView(reply);
}

void showFeeds(const JSONNode& reply) {
    StatusBar::storeRoster(std::make_shared<TeamRoster>(reply["roster"]));
    // Set before the club house opens, so that the location already says LEAGUE when that screen
    // is built.
    AppContext::sharedContext()->setLocation("LEAGUE");
    ClubHouseController::changeView(reply["feeds"]);
}

}  // namespace

// The league goes into the context first, since the views opened with it share that key. The
// switch has no default, which lets the compiler warn when a new status has no case.
void LeagueController::changeView(const JSONNode& reply) {
    const auto league = std::make_shared<League>(reply["league"]);
    NodeContext ctx;
    ctx.putSmartPtr("league", league);
    switch (league->status) {
        using enum League::Status;
        case CREATED: return showStart(ctx, reply);
        case READY:
        case ROUND_END: return showMain(ctx, reply);
        case DONE: return showGame(reply);
        case FEED: return showFeeds(reply);
        case TITLE_HOLDER:
            ctx.putSmartPtr("info", std::make_shared<LeagueTitleHolderInfo>(reply));
            return showViewAsync("leagueTitleHolder", ctx);
        case POST_SEASON:
        // A running and an ended post-season share one view; it gets the games as a
        // PostSeasonGameList.
        case POST_SEASON_END:
            putTeamList(ctx, reply);
            ctx.putSmartPtr("gameList", std::make_shared<PostSeasonGameList>(reply["games"]));
            return showViewAsync("postSeasonProgress", ctx);
        case CHAMPION:
            ctx.putSmartPtr("info", std::make_shared<LeagueChampInfo>(reply));
            return showViewAsync("leagueChampion", ctx);
        case RESULT: return showResult(ctx, reply);
        // An unknown status leaves the present screen in place.
        case UNKNOWN: return;
    }
}

// The parameters of these errors are full data, not just a message: they are read as a reply would
// be. A true result tells the caller that the error is dealt with, so any code without a screen
// must return false to stay open for other handling.
bool LeagueController::changeView(const std::string& resultCode, const JSONNode& errorParams) {
    if (resultCode == "ALREADY_PLAYING_LEAGUE") {
        LeagueGameLoadingController::changeView(errorParams);
        return true;
    }
    if (resultCode != "ALREADY_CREATING_LEAGUE") return false;

    const auto info = std::make_shared<LeagueCreateInfo>(errorParams);
    NodeContext ctx;
    ctx.putSmartPtr("info", info);
    // Read from the parameters separately, beside the info object made from the same node.
    ctx.putInt("checkDelay", errorParams["checkDelay"].asInt());
    GameContext::getInstance()->updateTeam(info->team);
    showViewAsync("leagueCreate", ctx);
    return true;
}

// A subclass that overrides init without calling this one has no leagueBtn handler, as is the case
// for LeagueMenuController.
bool LeagueController::init(NodeContext*) {
    putBtnHandler("leagueBtn", &LeagueController::onLeagueBtnClick);
    return true;
}

// A subclass with codes of its own should check those first and pass the rest here, as
// LeagueMainController does; otherwise the waiting screens would not open.
bool LeagueController::processError(const std::string& resultCode, const JSONNode& errorParams) {
    return changeView(resultCode, errorParams);
}

void LeagueController::onLeagueBtnClick() {
    // Announces the press before the request goes out, so listeners hear of it even if the request
    // fails. Code that only wants the current league calls requestCurrentLeague and publishes
    // nothing.
    MsgManager::getInstance()->publish(StrMsg(MsgId::kUIEvent, "league_btn_click"));
    requestCurrentLeague();
}

void LeagueController::requestCurrentLeague() {
    GameApi::getCurrentLeague({this, &LeagueController::processLeague, &LeagueController::processError}).send();
}

// Differs from requestCurrentLeague in the call alone: this one asks the server to move the league
// on. Both replies go through processLeague.
void LeagueController::proceedCurrentLeague() {
    GameApi::proceedLeague({this, &LeagueController::processLeague, &LeagueController::processError}).send();
}

void LeagueController::useOkButton(MenuHandler onOk) {
    useMainBack();
    useRightButton("okBtn");
    // The handler is taken by value and moved on, so it must not be used after this line.
    putBtnHandler("mbOkBtn", std::move(onOk));
}

void LeagueController::onRosterBtnClick() {
    TeamRosterController::request(this);
}

}  // namespace dugout
