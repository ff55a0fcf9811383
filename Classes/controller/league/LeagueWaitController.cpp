/*
 * Keeps asking for the current league until the reply is no longer the awaited result code. The
 * poller fires onTimer, which sends the request; an answer with the waiting code comes back
 * through processError and sets the next delay, which closes the loop.
 */
#include "controller/league/LeagueWaitController.h"

#include "core/GameContext.h"
#include "model/SimpleGameInfo.h"
#include "node/MenuBar.h"
#include "node/Poller.h"
#include "node/StatusBar.h"

namespace dugout {
namespace {

// A wait that has the whole window to itself.
class LeagueLoadingController : public LeagueWaitController {
public:
    LeagueLoadingController() : LeagueWaitController("") {}

    void onEnter() override {
        LeagueWaitController::onEnter();
        setBarsVisible(false);
    }

    void onExit() override {
        // The bars come back before the base class exits, mirroring onEnter. Skipping this would
        // leave them hidden on the next screen.
        setBarsVisible(true);
        LeagueWaitController::onExit();
    }

private:
    static void setBarsVisible(bool visible) {
        if (MenuBar* bar = MenuBar::sharedMenuBar()) bar->setVisible(visible);
        if (StatusBar* bar = StatusBar::sharedStatusBar()) bar->setVisible(visible);
    }
};

const ControllerRegister<LeagueGameLoadingController> kRegisterGameLoading("LeagueGameLoadingController");
const ControllerRegister<LeagueLoadingController> kRegisterLoading("LeagueLoadingController");

}  // namespace

bool LeagueWaitController::init(NodeContext* ctx) {
    poller_ = Poller::attach(this, {this, &LeagueWaitController::onTimer}, {this, &LeagueWaitController::leave});
    poller_->pollAfter(static_cast<float>(ctx->getInt("checkDelay")));
    return true;
}

bool LeagueWaitController::processError(const std::string& resultCode, const JSONNode& errorParams) {
    // Other codes get the general treatment. For the waiting code the server sends a new delay
    // along with the error, so the interval can differ from one poll to the next; returning true
    // marks the code as dealt with.
    if (resultCode != waitCode_) return LeagueController::processError(resultCode, errorParams);
    poller_->pollAfter(errorParams["checkDelay"].asFloat());
    return true;
}

// Imitates a click on the main button by publishing its message.
void LeagueWaitController::leave() {
    MsgManager::getInstance()->publish(StrMsg(MsgId::kButtonClick, "mbMainBtn"));
}

void LeagueGameLoadingController::changeView(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putInt("checkDelay", reply["checkDelay"].asInt());
    ctx.putSmartPtr("gameInfo", std::make_shared<SimpleGameInfo>(reply["gameInfo"]));
    // The tip travels through GameContext and not through the view's context; it has to be set
    // before the view opens, since init reads it from there.
    GameContext::getInstance()->setGameTip(reply["gameTip"].asString());
    showViewAsync("leagueGameLoading", ctx);
}

bool LeagueGameLoadingController::init(NodeContext* ctx) {
    ctx->putStr("gameTip", GameContext::getInstance()->getGameTip());
    return LeagueWaitController::init(ctx);
}

}  // namespace dugout
