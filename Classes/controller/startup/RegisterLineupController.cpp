/*
 * Shows the new team's deck in two rounds of the same controller. changeView packs the team code,
 * the roster and the category, init unpacks them, and OK on the fielders calls changeView again
 * for the pitchers. Slots are found by running tags, after which each filled one carries its
 * player's id as its tag, and a click looks the player up by it.
 */
#include "controller/startup/RegisterLineupController.h"

#include <map>

#include "controller/startup/Welcome.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/Analytics.h"
#include "model/TeamRoster.h"
#include "node/CardMode.h"
#include "scene/MainScene.h"
#include "util/RosterSlots.h"

namespace dugout {
namespace {

constexpr int kListTag = 20406;
// The tags of the slots follow the list's, in this order.
constexpr const char* kSlotKeys[] = {"lf",  "cf",  "rf",  "b1",  "b2",  "b3",  "ss",  "c",   "dh",  "sp",
                                     "sp1", "sp2", "sp3", "sp4", "sp5", "rp1", "rp2", "rp3", "rp4", "cp1"};

const ControllerRegister<RegisterLineupController> kRegister("RegisterLineupController");

}  // namespace

void RegisterLineupController::changeView(const std::string& teamCode, const std::shared_ptr<TeamRoster>& roster,
                                          PlayerCategory category) {
    NodeContext ctx;
    ctx.putStr("teamCode", teamCode);
    ctx.putSmartPtr("roster", roster);
    ctx.putInt("playerCategory", static_cast<int>(category));
    showView(category == PlayerCategory::PITCHER ? "lineup_Pitcher" : "lineup_Fielder", &ctx);
}

bool RegisterLineupController::init(NodeContext* ctx) {
    teamCode_ = ctx->getStr("teamCode");
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    // Whatever is not the pitchers' number counts as fielders, in line with changeView.
    pitchers_ = ctx->getInt("playerCategory") == static_cast<int>(PlayerCategory::PITCHER);
    if (!roster_) return false;

    int tag = kListTag;
    ctx->putInt("listTag", tag);
    // The tag is raised before use, so lf gets 20407 as lfTag and the last key, cp1, gets 20426,
    // named cpTag and not cp1Tag. onViewChanged counts in the same way from the same start, and
    // the two loops have to stay in step.
    for (const std::string key : kSlotKeys) ctx->putInt(key == "cp1" ? "cpTag" : key + "Tag", ++tag);
    ctx->putHandler("touchHandler", {this, &RegisterLineupController::onPlayerClick});
    ctx->putStr("teamName", roster_->teamName);
    ctx->putIntAsStr("overall", pitchers_ ? roster_->getPitcherDeckOverall() : roster_->getFielderDeckOverall());
    putBtnHandler("mbOkBtn", &RegisterLineupController::onOkClick);
    blockBack();
    useRightButton("okBtn");
    quitOnBack();
    return true;
}

void RegisterLineupController::onEnter() {
    ScreenController::onEnter();
    Analytics::setScene("registerRoster", pitchers_ ? "pitcher" : "fielder");
    if (!pitchers_) showWelcome({"qor.popup_welcome_4"});
}

void RegisterLineupController::onViewChanged() {
    // All are found before any is given its player's id as its tag, which may be the tag of another slot.
    std::map<std::string, Node*> slots;
    int tag = kListTag;
    // Were the slots looked up while being filled, a player with id 20410 placed in lf could be
    // taken for the slot b1, which has that tag.
    for (const char* key : kSlotKeys) slots[key] = findNode(++tag);

    for (const auto& [key, player] : pitchers_ ? getPitcherSlots(*roster_) : getFielderSlots(*roster_)) {
        // Null for a slot that this view lacks and for a key outside kSlotKeys; both are skipped.
        Node* slot = slots[key];
        if (!slot) continue;
        NodeContext ctx;
        ctx.putPtr<Player>("player", player);
        // Players from the chosen club are the ones that stand out.
        ctx.putInt("isSelected", player->teamCode == teamCode_);
        slot->addChild(UIManager::sharedManager()->getNode("lineup_player", &ctx, slot));
        slot->setTag(player->playerId);
    }
}

void RegisterLineupController::onPlayerClick(Node* sender) {
    // An unfilled slot still has its layout tag, so the click does nothing unless the roster has a
    // player with that number.
    const auto player = roster_->getPlayer(sender->getTag());
    if (!player) return;
    NodeContext ctx;
    ctx.putPtr<Player>("player", player.get());
    ctx.putStr("cardMode", CardMode::kDeck);
    UIAlertPopup::popup("qor.bigPlayerCardPopup", &ctx);
}

void RegisterLineupController::onOkClick() {
    // The main scene is handed over as the callback of the last welcome text, not opened at once.
    if (pitchers_) return showWelcome({"qor.popup_welcome_5"}, &MainScene::open);
    changeView(teamCode_, roster_, PlayerCategory::PITCHER);
}

}  // namespace dugout
