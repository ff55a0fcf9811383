/*
 * Has a new player choose a fielder and then a pitcher from one shared list, and registers the
 * team with both. A click remembers a slot, the button asks for confirmation, and the callback of
 * the popup after that stores the player's id in the list. The same view then opens again for the
 * pitcher, or the request goes out and its reply leads to the lineup screens.
 */
#include "api/GameApi.h"
#include "controller/startup/RegisterLineupController.h"
#include "controller/startup/SessionReply.h"
#include "controller/startup/Welcome.h"
#include "core/GameContext.h"
#include "kiv/layer/GridTouchLayer.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/Analytics.h"
#include "model/CorePlayerList.h"
#include "model/Player.h"
#include "node/WidgetSupport.h"
#include "popup/startup/CorePlayerPopup.h"
#include "util/ListUtils.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20427;

class CorePlayerSlot : public Node {
public:
    static CorePlayerSlot* create(const std::shared_ptr<Player>& player) { return make<CorePlayerSlot>(player); }

    bool init(const std::shared_ptr<Player>& player) {
        player_ = player;
        // Needs player_ to be set already, as the drawing reads it.
        setSelected(false);
        return true;
    }

    const std::shared_ptr<Player>& getPlayer() const { return player_; }

    void setSelected(bool selected) {
        NodeContext ctx;
        PlayerUtils::setDetail(*player_, &ctx, StatType::NATIVE);
        ctx.putInt("isSelected", selected);
        redrawInPlace(this, "playerSelect_slot", ctx);
    }

private:
    std::shared_ptr<Player> player_;
};

// Built twice on one list: for the fielder, then for the pitcher.
class CorePlayerSelectController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        list_ = ctx->getSmartPtr<CorePlayerList>("list");
        if (!list_) return false;
        // The phase is not passed in but read from the list: with coreBatId 0 the fielder is still
        // to be chosen, and once onPlayerJoined has stored, say, 1234, the next controller on this
        // list offers pitchers. A fielder whose id is 0 would therefore bring the fielders up
        // again.
        pitcherPhase_ = list_->coreBatId != 0;
        ctx->putInt("isFielder", !pitcherPhase_);
        ctx->putInt("listTag", kListTag);
        ctx->putHandler("touchHandler", {this, &CorePlayerSelectController::onSlotClick});
        ctx->putInt("touchPriority", touch_priority::kList);
        putBtnHandler("mbSelectBtn", &CorePlayerSelectController::onSelectClick);
        blockBack();
        useRightButton("selectBtn");
        quitOnBack();
        return true;
    }

    void onEnter() override {
        ScreenController::onEnter();
        if (pitcherPhase_) return showWelcome({"qor.popup_welcome_3_2"});
        showWelcome({"qor.popup_welcome_3", "qor.popup_welcome_3_1"});
    }

    void onViewChanged() override {
        fillList(findNode<GridTouchLayer>(kListTag), pitcherPhase_ ? list_->pitchers : list_->fielders,
                 &CorePlayerSlot::create);
    }

private:
    void onSlotClick(Node* sender) {
        auto* slot = dynamic_cast<CorePlayerSlot*>(sender);
        if (!slot) return;
        // The old mark goes before the new one is set, so a second click on the same slot leaves
        // it selected.
        if (selected_) selected_->setSelected(false);
        selected_ = slot;
        selected_->setSelected(true);
    }

    void onSelectClick() {
        // The steps after this one use selected_ without a check and rely on this test.
        if (!selected_) return;
        NodeContext ctx;
        ctx.putStr("playerName", PlayerUtils::getFullName(*selected_->getPlayer()));
        UIConfirmPopup::popup("selectPlayerConfirm", {this, &CorePlayerSelectController::onSelectConfirm}, &ctx);
    }

    void onSelectConfirm() {
        Popup::hideTopMost();
        CorePlayerPopup::create(selected_->getPlayer(), {this, &CorePlayerSelectController::onPlayerJoined});
    }

    // The id is stored before anything else, because both the request and the next phase read it
    // from list_. After the fielder the view is opened anew with the same list; after the pitcher
    // both ids are there and the team can be registered.
    void onPlayerJoined() {
        (pitcherPhase_ ? list_->corePitId : list_->coreBatId) = selected_->getPlayer()->playerId;
        if (pitcherPhase_) return requestRegister();
        NodeContext ctx;
        ctx.putSmartPtr("list", list_);
        showView("playerSelect", &ctx);
    }

    void requestRegister() {
        const GameContext* game = GameContext::getInstance();
        const ApiCallback callback{this, &CorePlayerSelectController::processRegister};
        // A guest is known by the device's ids alone, while other accounts also send their session
        // key and email.
        if (game->getAuthType() == AuthType::GUEST) {
            GameApi::registerTeam(game->getGuestUdid(), game->getDid(), list_->teamCode, list_->coreBatId,
                                  list_->corePitId, callback)
                .send();
        } else {
            GameApi::registerTeam(game->getVeskUid(), game->getDid(), game->getSessionKey(), game->getEmail(),
                                  list_->teamCode, list_->coreBatId, list_->corePitId, callback)
                .send();
        }
    }

    void processRegister(const JSONNode& data) {
        // Must run before the view changes, as the roster passed on is the one it puts into the
        // game context.
        SessionReply::applyRegistration(data);
        Analytics::trackEvent("tutorial", "scenario", "1");
        RegisterLineupController::changeView(list_->teamCode, GameContext::getInstance()->getRoster(),
                                             PlayerCategory::FIELDER);
    }

    std::shared_ptr<CorePlayerList> list_;
    bool pitcherPhase_ = false;
    // Empty until a slot is clicked.
    Ref<CorePlayerSlot> selected_;
};

const ControllerRegister<CorePlayerSelectController> kRegister("CorePlayerSelectController");

}  // namespace
}  // namespace dugout
