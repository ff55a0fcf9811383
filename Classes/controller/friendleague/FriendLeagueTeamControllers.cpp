/*
 * Holds the screens reached from a friend league that deal with teams: another team's information
 * and roster, views shared with other modes, and the key player choice. The first two pass along a
 * view data record that remembers the league screen left behind. Going back from the team
 * information rebuilds that screen from the record. The shared views request the league anew
 * instead, and the key player choice leads on to the live game.
 */
#include "api/GameApi.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "controller/ladder/LadderKeyPlayerController.h"
#include "controller/live/LiveLoadingController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "core/GameContext.h"
#include "model/Team.h"
#include "model/TeamDetailInfo.h"
#include "model/friendleague/FriendLeague.h"

namespace dugout {
namespace {

// Back to the league screen that was left, from the records it handed on, without a request.
void goBack(const FriendLeagueViewData& viewData) {
    NodeContext ctx;
    // The type decides which record is filled in: READY uses waitInfo and the password, MAIN uses
    // mainInfo. Any other type opens nothing.
    if (viewData.dataType == "READY") {
        ctx.putSmartPtr("info", viewData.waitInfo);
        ctx.putStr("inputPassword", viewData.inputPassword);
        ScreenController::showViewAsync("friendLeague_Ready", std::move(ctx));
    } else if (viewData.dataType == "MAIN") {
        ctx.putSmartPtr("info", viewData.mainInfo);
        ScreenController::showViewAsync("friendLeague_Main", std::move(ctx));
    }
}

// Another team of the league.
class FriendLeagueTeamInfoController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        const auto viewData = ctx->getSmartPtr<FriendLeagueViewData>("viewData");
        // All three records are needed, so a context that lacks one of them stops the screen from
        // opening.
        if (!viewData || !ctx->containsSmartPtr("info") || !ctx->containsSmartPtr("roster")) return false;
        ctx->putStr("view", viewData->dataType);
        // The lambda holds its own shared pointer, so the league records live as long as the
        // handler, even after init has returned.
        putBtnHandler("mbBackBtn", {this, [viewData] { goBack(*viewData); }});
        linkView(this, "mbRosterBtn", "friendLeagueOtherTeamRoster", *ctx);
        return true;
    }
};

class FriendLeagueOtherTeamRosterController : public OtherTeamRosterController {
public:
    bool init(NodeContext* ctx) override {
        const auto viewData = ctx->getSmartPtr<FriendLeagueViewData>("viewData");
        // Checked before the base class's init, so nothing is set up when the way back is missing.
        if (!viewData) return false;
        ctx->putStr("view", viewData->dataType);
        return OtherTeamRosterController::init(ctx, "friendLeagueTeamInfo");
    }
};

// Gives a view that friend leagues share with others, such as the own roster, its way back to the league.
class FriendLeagueSubMenuController : public FriendLeagueController {
protected:
    void onBackBtnClick() override { requestFriendLeague(); }
};

// The key player of a friend-league game, which the server plays at once.
class FriendLeagueKeyPlayerController : public LadderKeyPlayerController {
protected:
    void request() override {
        // Sends the tactic chosen in the inherited screen to the friend league's own call; the
        // reply arrives in play().
        GameApi::setFriendLeagueKeyPlayer(getChosenTactic(),
                                          choiceCallback({this, &FriendLeagueKeyPlayerController::play}))
            .send();
    }

private:
    void play(const JSONNode& reply) {
        GameContext* game = GameContext::getInstance();
        // The team and the tip are stored in the game context before the view changes, so both are
        // in place when the loading screen is built.
        game->updateTeam(std::make_shared<Team>(reply["team"]), true);
        game->setGameTip(reply["gameTip"].asString());
        LiveLoadingController::changeView(reply);
    }
};

const ControllerRegister<FriendLeagueTeamInfoController> kRegisterInfo("FriendLeagueTeamInfoController");
const ControllerRegister<FriendLeagueOtherTeamRosterController> kRegisterRoster(
    "FriendLeagueOtherTeamRosterController");
const ControllerRegister<FriendLeagueSubMenuController> kRegisterSubMenu("FriendLeagueSubMenuController");
const ControllerRegister<FriendLeagueKeyPlayerController> kRegisterKeyPlayer("FriendLeagueKeyPlayerController");

}  // namespace
}  // namespace dugout
