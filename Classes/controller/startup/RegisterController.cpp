/*
 * Covers the choice of a club and a closing look at the full roster. The select button asks the
 * server for the core players of the club on the wheel, and the reply is checked before the player
 * selection opens with it. A reply that is itself a registration goes through process instead,
 * which builds the roster view and swaps the scene once that view is ready.
 */
#include <set>

#include "api/GameApi.h"
#include "controller/RosterController.h"
#include "controller/startup/RealTeamSelectController.h"
#include "controller/startup/SessionReply.h"
#include "controller/startup/Welcome.h"
#include "core/GameContext.h"
#include "engine/file/JSONNode.h"
#include "engine/scene/Director.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/Analytics.h"
#include "model/CorePlayerList.h"
#include "model/GameConstant.h"
#include "model/Player.h"
#include "model/TeamRoster.h"
#include "node/CardMode.h"
#include "scene/MainScene.h"
#include "scene/SceneParts.h"
#include "scene/TitleScene.h"

namespace dugout {
namespace {

void openMainScene(Node* view) {
    Director::sharedDirector()->replaceScene(MainScene::scene(view));
}

// Stops at the first id that is already in the set: 7, 9, 7 fails at the third player. An empty
// list passes, so emptiness has to be tested apart from this.
bool distinctIds(const std::vector<std::shared_ptr<Player>>& players) {
    std::set<int> ids;
    for (const auto& player : players) {
        if (!ids.insert(player->playerId).second) return false;
    }
    return true;
}

// The first step of registration: the club.
class RegisterController : public RealTeamSelectController {
public:
    using RealTeamSelectController::process;

    bool init(NodeContext* ctx) override {
        const bool isGuest = GameContext::getInstance()->getAuthType() == AuthType::GUEST;
        ctx->putBool("isGuest", isGuest);
        putBtnHandler("mbBackBtn", &RegisterController::onBackClick);
        putBtnHandler("mbSelectBtn", &RegisterController::onSelectClick);
        // Back is blocked for all but guests; the view learns of the same distinction through
        // isGuest.
        if (!isGuest) blockBack();
        useRightButton("selectBtn");
        quitOnBack();
        return RealTeamSelectController::init(ctx);
    }

    void onEnter() override {
        RealTeamSelectController::onEnter();
        Analytics::setScene("selectTeam");
        showWelcome({"qor.popup_welcome_1", "qor.popup_welcome_2"});
    }

    // For a registration without core players, which ends on the whole roster. No request leads here at present.
    void process(const JSONNode& data) override {
        // First, because the roster put into the context below is the one this sets.
        SessionReply::applyRegistration(data);
        // Shared rather than on the stack like the other contexts, because the view is built
        // asynchronously and may need it after this method has returned.
        auto ctx = std::make_shared<NodeContext>();
        ctx->putSmartPtr("roster", GameContext::getInstance()->getRoster());
        UIManager::sharedManager()->setSceneName(kMainDocument.name);
        UIManager::sharedManager()->getNodeAsync("registerRoster", &openMainScene, ctx);
    }

private:
    void onBackClick() { Director::sharedDirector()->replaceScene(TitleScene::scene(false)); }

    void onSelectClick() {
        // Remembered so that the reply can be held against the club that was asked for. Without a
        // club on the wheel the code is empty and no request is sent.
        askedTeamCode_ = getSelectedTeamCode();
        if (!askedTeamCode_.empty())
            GameApi::getCorePlayers(askedTeamCode_, {this, &RegisterController::processCorePlayers}).send();
    }

    // An offer that the registration would send back in vain is a bad reply, and the club may be chosen again: one
    // with no one to choose, one for another club, one whose players the choice cannot tell apart.
    void processCorePlayers(const JSONNode& data) {
        const auto list = std::make_shared<CorePlayerList>(data);
        if (list->fielders.empty() || list->pitchers.empty()) throw JSONError("no core players on offer");
        if (list->teamCode != askedTeamCode_) throw JSONError("core players of another club");
        if (!distinctIds(list->fielders) || !distinctIds(list->pitchers)) throw JSONError("core players share an id");
        NodeContext ctx;
        ctx.putSmartPtr("list", list);
        // Taken over only after the checks, so a rejected offer leaves the constants as they were.
        // A reply in which none are found keeps the present ones.
        if (const auto constants = data.findFilled("constants")) GameConstant::init(*constants);
        showView("playerSelect", &ctx);
    }

    std::string askedTeamCode_;
};

class RegisterRosterController : public RosterController {
public:
    bool init(NodeContext* ctx) override {
        putBtnHandler("mbOkBtn", {this, [] { showView("mainLayer"); }});
        blockBack();
        useRightButton("okBtn");
        quitOnBack();
        return RosterController::init(ctx, CardMode::kAll);
    }

    void onEnter() override {
        RosterController::onEnter();
        Analytics::setScene("registerRoster");
        // The remaining texts in one go. On the way through the core players they are spread out:
        // the third and its parts over the player selection, the fourth over the fielders and the
        // fifth after the pitchers.
        showWelcome({"qor.popup_welcome_3", "qor.popup_welcome_4", "qor.popup_welcome_5"});
    }
};

const ControllerRegister<RegisterController> kRegisterClub("RegisterController");
const ControllerRegister<RegisterRosterController> kRegisterRoster("RegisterRosterController");

}  // namespace
}  // namespace dugout
