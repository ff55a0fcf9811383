/*
 * Connects the ladder's menus and team screens to server requests and to one another. The menu
 * controllers hang a request on each button and hand the reply to the changeView of the screen it
 * opens; the boards' menu extends the plain back menu by calling its init last. The team screens
 * work from a shared LadderViewData in the context: it names the view to put there and knows the
 * way back. Without it their init fails.
 */
#include "api/GameApi.h"
#include "controller/ladder/LadderBoardController.h"
#include "controller/ladder/LadderController.h"
#include "controller/team/OtherTeamRosterController.h"

namespace dugout {
namespace {

// Back to the ladder's own screen, as the server has it now.
class LadderSubMenuController : public ScreenController {
public:
    // The context is not used, so this menu can sit under a view whatever data that view carries.
    bool init(NodeContext*) override {
        putBtnHandler("mbBackBtn", &LadderSubMenuController::onBackBtnClick);
        return true;
    }

private:
    // Back is a fresh request, not a return to a kept view, so the ladder screen appears only when
    // the reply arrives.
    void onBackBtnClick() { GameApi::getCurrentLadder({this, &LadderSubMenuController::processLadder}).send(); }
    void processLadder(const JSONNode& reply) { LadderController::changeView(reply); }
};

// The boards' menu: each of the three, and back.
class LadderLeaderboardMenuController : public LadderSubMenuController {
public:
    // Adds its own three handlers, then lets the base add mbBackBtn. Dropping the base call would
    // leave the boards without a way back.
    bool init(NodeContext* ctx) override {
        putBtnHandler("mbLeaderboardBtn",
                      {this, [this] {
                           GameApi::getLadderLeaderboard(1, {this, &LadderLeaderboardController::changeView}).send();
                       }});
        putBtnHandler("mbJumpUpBoardBtn",
                      {this, [this] {
                           GameApi::getLadderJumpUpBoard({this, &LadderJumpUpBoardController::changeView}).send();
                       }});
        putBtnHandler("mbWinnerBoardBtn",
                      {this, [this] {
                           GameApi::getLadderWinnerBoard({this, &LadderWinnerBoardController::changeView}).send();
                       }});
        return LadderSubMenuController::init(ctx);
    }
};

// Another team, reached from a row of the main screen or a board, and back there.
class LadderTeamInfoController : public ScreenController {
public:
    // Both entries are needed: viewData is used here, while info is only checked for and left in
    // the context. Either one missing makes init fail before a handler is set.
    bool init(NodeContext* ctx) override {
        viewData_ = ctx->getSmartPtr<LadderViewData>("viewData");
        if (!viewData_ || !ctx->containsSmartPtr("info")) return false;
        ctx->putStr("view", viewData_->getTypeName());
        putBtnHandler("mbBackBtn", {this, [this] { viewData_->goBack(); }});
        // The roster screen's init also refuses a context without viewData, and this is the
        // context linkView is given.
        linkView(this, "mbRosterBtn", "ladderOtherTeamRoster", *ctx);
        return true;
    }

private:
    // Kept as a member because the back handler uses it long after init has returned.
    std::shared_ptr<LadderViewData> viewData_;
};

class LadderOtherTeamRosterController : public OtherTeamRosterController {
public:
    bool init(NodeContext* ctx) override {
        const auto viewData = ctx->getSmartPtr<LadderViewData>("viewData");
        if (!viewData) return false;
        // Put before the base init, so that the key is already in the context when the base class
        // reads or passes it on.
        ctx->putStr("view", viewData->getTypeName());
        return OtherTeamRosterController::init(ctx, "ladderTeamInfo");
    }
};

// The classes live in an unnamed namespace, so code elsewhere can reach them only through these
// registered names. A name changed here must change wherever the string is used.
const ControllerRegister<LadderSubMenuController> kRegisterSubMenu("LadderSubMenuController");
const ControllerRegister<LadderLeaderboardMenuController> kRegisterBoardMenu("LadderLeaderboardMenuController");
const ControllerRegister<LadderTeamInfoController> kRegisterInfo("LadderTeamInfoController");
const ControllerRegister<LadderOtherTeamRosterController> kRegisterRoster("LadderOtherTeamRosterController");

}  // namespace
}  // namespace dugout
