/*
 * Shows the team's page and lets the player change its badge, equipment, name and greeting. Badge
 * and equipment are changed only in info_ and shown at once; getOutfit sums them up, and updateJob
 * sends them when the player leaves and they differ from saved_. The buttons that lead away are
 * therefore wrapped by guard_. The roster and team in GameContext are updated along with the page,
 * so that the status bar shows the same state.
 */
#include "controller/team/TeamInfoController.h"

#include <chrono>

#include "api/GameApi.h"
#include "controller/market/PlayerAlbumController.h"
#include "controller/team/AchievementController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "controller/team/TeamColorController.h"
#include "controller/team/TeamRosterController.h"
#include "controller/training/TrainingMainController.h"
#include "core/GameContext.h"
#include "core/InventoryScriptEngine.h"
#include "kiv/layer/TouchPriority.h"
#include "model/GameConstant.h"
#include "model/Inventory.h"
#include "model/Item.h"
#include "model/Team.h"
#include "model/TeamDetailInfo.h"
#include "model/TeamRoster.h"
#include "node/BadgeSprite.h"
#include "node/ExitGuard.h"
#include "node/StatusBar.h"
#include "node/team/TeamSlots.h"
#include "popup/TutorialPopup.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

constexpr int kTeamNameTag = 20027;
constexpr int kBadgeSpriteTag = 20028;
constexpr int kOverallContainerTag = 20029;
constexpr int kUseItemListTag = 20030;
constexpr int kItemListTag = 20031;
constexpr int kInventoryTag = 20032;
constexpr int kContentTag = 20033;
constexpr int kBadgeListTag = 20034;
constexpr int kBadgeListContainerTag = 20035;
constexpr int kGreetingLabelTag = 20036;
constexpr int kNoItemsTag = 20037;

// The equipped slots appear in this order, one for each category even when nothing is worn there.
constexpr const char* kCategories[] = {"UNIFORM", "BAT", "GLOVE", "SPIKE", "CAP"};

// Gives a screen that is reached from the team's page its way back.
class TeamInfoSubMenuController : public KivController {
public:
    bool init(NodeContext*) override {
        putBtnHandler("mbBackBtn", {this, [] { TeamInfoController::request(); }});
        return true;
    }
};

const ControllerRegister<TeamInfoController> kRegister("TeamInfoController");
const ControllerRegister<TeamInfoSubMenuController> kRegisterSubMenu("TeamInfoSubMenuController");
const PlaceRegister<TeamInfoPlace> kPlace([](const TeamInfoPlace& place) {
    GameApi::getTeamInfo({place.from, [](const JSONNode& data) { TeamInfoController::changeView(data); }}).send();
});

void putRosterOverall(NodeContext& ctx) {
    const auto roster = GameContext::getInstance()->getRoster();
    // Without a roster the overall is 0, and the grade is worked out from that.
    const int overall = roster ? roster->getOverall() : 0;
    ctx.putIntAsStr("overall", overall);
    ctx.putStr("overallGrade", TeamRoster::getOverallGrade(overall));
}

}  // namespace

void TeamInfoController::changeView(const JSONNode& data) {
    NodeContext ctx;
    ctx.putSmartPtr("info", std::make_shared<TeamDetailInfo>(data));
    showViewAsync("teamInfo", std::move(ctx));
}

void TeamInfoController::request() {
    GameApi::getTeamInfo(&TeamInfoController::changeView).send();
}

bool TeamInfoController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<TeamDetailInfo>("info");
    if (!info_) return false;
    // Taken before the player can change anything, since updateJob measures every later state
    // against it.
    saved_ = getOutfit();
    guard_ = ExitGuard::attach(this, {this, &TeamInfoController::updateJob});
    listenTo({MsgId::kTeamChanged});

    putTeamDetail(*ctx, *info_);
    putRosterOverall(*ctx);
    putEnergyExtension(*ctx);
    // These figures come from the server's answer and stay as they are, while "overall" is read
    // from the roster in GameContext and is drawn again when equipment changes.
    ctx->putIntAsStr("nativeOverall", info_->overall);
    ctx->putStr("nativeOverallGrade", TeamRoster::getOverallGrade(info_->overall));
    ctx->putBool("isGreetingEditable", true);

    ctx->putInt("teamNameTag", kTeamNameTag);
    ctx->putInt("badgeSpriteTag", kBadgeSpriteTag);
    ctx->putInt("overallContainerTag", kOverallContainerTag);
    ctx->putInt("contentTag", kContentTag);
    ctx->putInt("greetingLabelTag", kGreetingLabelTag);
    ctx->putInt("inventoryTag", kInventoryTag);
    ctx->putInt("useItemListTag", kUseItemListTag);
    ctx->putInt("itemListTag", kItemListTag);
    ctx->putInt("noItemsTag", kNoItemsTag);
    ctx->putInt("badgeListContainerTag", kBadgeListContainerTag);
    ctx->putInt("badgeListTag", kBadgeListTag);
    ctx->putInt("itemTouchPriority", touch_priority::kRow);

    ctx->putHandler("helpBtnHandler", &TutorialPopup::onHelpBtnClick);
    ctx->putHandler("teamNameHandler", {this, &TeamInfoController::onTeamNameClick});
    ctx->putHandler("greetingBtnHandler", {this, &TeamInfoController::onGreetingClick});
    ctx->putHandler("badgeHandler", {this, &TeamInfoController::onBadgeClick});
    ctx->putHandler("itemHandler", {this, &TeamInfoController::onItemClick});
    ctx->putHandler("useItemHandler", {this, &TeamInfoController::onUseItemClick});

    // leaveBy puts updateJob before each way out, so a changed outfit is sent before the next
    // screen is requested. A new button that leaves this page needs the same wrapping, or the
    // changes would not be sent.
    putBtnHandler("mbRosterBtn", guard_->leaveBy([this] { TeamRosterController::request(this); }));
    putBtnHandler("mbAchievementBtn",
                  guard_->leaveBy([] { GameApi::getAchievements(&AchievementController::changeView).send(); }));
    putBtnHandler("mbPlayerAlbumBtn", guard_->leaveBy([] { PlayerAlbumController::requestSavedAlbum(); }));
    putBtnHandler("mbTeamColorBtn",
                  guard_->leaveBy([] { GameApi::getTeamColor(&TeamColorController::changeView).send(); }));
    putBtnHandler("mbTrainingBtn", guard_->leaveBy([this] {
        GameApi::getInstructInfo({this, [](const JSONNode& data) { TrainingMainController::changeView(data); }}).send();
    }));
    ctx->putHandler("energyExtendBtnHandler", guard_->leaveBy([this] { openPlace(ShopPlace{"TEAM", this}); }));

    NodeContext menu;
    menu.putBool("isTrainingComplete", info_->instructFinished);
    useCenterButtons("teamInfoMenu", std::move(menu));
    useMainBack();
    return true;
}

void TeamInfoController::putEnergyExtension(NodeContext& ctx) const {
    using namespace std::chrono;
    const int64_t end = info_->team->energy.extendTime;
    // Without an extension none of the keys below is set.
    if (end <= 0) return;
    // The times are in milliseconds and are cut to whole seconds. An extension that has already
    // ended counts as 0 left instead of a negative time, so days, hours and minutes all show 0.
    const auto left =
        duration_cast<seconds>(milliseconds(std::max<int64_t>(end - GameContext::getInstance()->getTime(), 0)));
    ctx.putBool("isEnergyExtended", true);
    // The limit is compared with a count of seconds, so the button is enabled only while less than
    // that remains.
    ctx.putBool("energyExtendBtnEnabled", left.count() < GameConstant::remainEnergyExtendTimeLimit);
    ctx.putBool("isAlmostExpired", left < days(1));
    // Each division takes what the one before left over: 93784 seconds give 1 day, then 7384 left
    // give 2 hours, then 184 left give 3 minutes.
    ctx.putIntAsStr("remainExtendDays", left / days(1));
    ctx.putIntAsStr("remainExtendHours", left % days(1) / hours(1));
    ctx.putIntAsStr("remainExtendMinutes", left % hours(1) / minutes(1));
}

void TeamInfoController::onViewChanged() {
    fillList(findNode(kBadgeListTag), info_->badges, [&](const auto& badge) {
        // The selected badge is recognised by its code, so a choice not yet saved is still marked
        // when the view is built again from the same info_.
        return BadgeListSlot::create(badge, badge->badgeCode == info_->team->badgeCode);
    });
    showInventory();
}

void TeamInfoController::onTeamNameClick() {
    // The popup opens only after the answer, because the item it needs comes with it.
    const auto open = [this](const JSONNode& data) { ChangeTeamNamePopup::popup(info_->team, Item(data["item"])); };
    GameApi::getTeamNameChangeInfo({this, open}).send();
}

void TeamInfoController::onMsg(const Msg& msg) {
    if (msg.id != MsgId::kTeamChanged) return ScreenController::onMsg(msg);
    // The server has not heard of a badge that was chosen here.
    const std::string badgeCode = info_->team->badgeCode;
    // The code was copied out first because this line lets go of the old team. Putting it back
    // keeps the choice, and updateJob still sees that it differs from saved_.
    info_->team = *msg.pointer<std::shared_ptr<Team>>();
    info_->team->badgeCode = badgeCode;
    setText(kTeamNameTag, info_->team->teamName);
    showTeamInBar();
}

void TeamInfoController::onGreetingClick() {
    if (!info_->greetingRestricted) ChangeGreetingPopup::create(GreetingType::TEAM, info_->greeting, this);
}

void TeamInfoController::onGreetingChanged(const std::string& greeting) {
    info_->greeting = greeting;
    setText(kGreetingLabelTag, greeting);
}

void TeamInfoController::onBadgeClick(Node* sender) {
    auto* slot = dynamic_cast<BadgeListSlot*>(sender);
    // Tapping the badge already in use changes nothing, so there is nothing to redraw.
    if (!slot || slot->isSelected()) return;
    // Only the local team changes here; the code goes to the server together with the equipment in
    // updateJob.
    info_->team->badgeCode = slot->getTeamBadge().badgeCode;
    slot->selectAlone();
    if (auto* badge = findNode<BadgeSprite>(kBadgeSpriteTag)) badge->setBadgeCode(info_->team->badgeCode);
    showTeamInBar();
}

void TeamInfoController::showTeamInBar() {
    // GameContext gets the team before the bar is refreshed, so that the bar is drawn from the new
    // state.
    GameContext::getInstance()->updateTeam(info_->team);
    StatusBar::refreshShared();
}

void TeamInfoController::onItemClick(Node* sender) {
    const auto* slot = dynamic_cast<InventorySlot*>(sender);
    if (!slot) return;
    info_->inventory->useItem(slot->getItem());
    onEquipmentChanged();
}

void TeamInfoController::onUseItemClick(Node* sender) {
    const auto* slot = dynamic_cast<InventorySlot*>(sender);
    // An empty slot has no item to take off. With no inventory all equipped slots are empty, so
    // this test also keeps the next line from using a null inventory.
    if (!slot || !slot->getItem()) return;
    info_->inventory->resetItem(slot->getItem());
    onEquipmentChanged();
}

void TeamInfoController::showInventory() {
    const Inventory* inventory = info_->inventory.get();
    fillList(findNode(kUseItemListTag), kCategories, [&](const char* category) {
        // A missing inventory is drawn as empty slots and an empty list, and the note for no items
        // appears.
        return InventorySlot::create(category, inventory ? inventory->getUseItem(category) : nullptr, true);
    });
    const Inventory::Items spare = inventory ? inventory->getItems() : Inventory::Items{};
    fillList(findNode(kItemListTag), spare,
             [](const auto& item) { return InventorySlot::create(item->category, item, false); });
    setNodeVisible(kNoItemsTag, spare.empty());
}

void TeamInfoController::onEquipmentChanged() {
    // Filling the lists again can change the layout, so the scroll position is remembered first
    // and restored once the new slots are in place.
    ScrollPosition position(findNode(kContentTag));
    showInventory();
    position.restore(findNode(kContentTag));

    if (const auto roster = GameContext::getInstance()->getRoster()) {
        // The bonus has to reach the shared roster before the status bar and putRosterOverall read
        // it; otherwise they would show the overall of the previous equipment.
        roster->setItemBufStats(InventoryScriptEngine::sharedEngine()->getStats(info_->inventory->getUseItems()));
    }
    StatusBar::refreshShared();
    NodeContext ctx;
    putRosterOverall(ctx);
    fillContainer(findNode(kOverallContainerTag), "teamInfo_leftPanelOverall", &ctx);
}

TeamInfoController::Outfit TeamInfoController::getOutfit() const {
    std::string codes;
    if (info_->inventory) {
        // Each code is followed by a comma, so two items A and B give "A,B,". The order counts in
        // the comparison, and a missing inventory gives an empty string.
        for (const std::string& code : info_->inventory->getUseItems()) codes += code + ',';
    }
    return {codes, info_->team->badgeCode};
}

bool TeamInfoController::updateJob() {
    const Outfit outfit = getOutfit();
    // The final state is what counts: an item put on and taken off again leaves nothing to save,
    // and the player can leave at once.
    if (outfit == saved_) return true;
    // The outfit is captured by value, so saved_ becomes exactly what was sent even if the player
    // changes something before the answer. It is set before proceed, so that a later check has
    // nothing left to send.
    const auto onSaved = [this, outfit] {
        saved_ = outfit;
        guard_->proceed();
    };
    GameApi::saveInventory(outfit.first, outfit.second, {this, onSaved}).send();
    // False holds the player here for now; onSaved carries on with the departure once the server
    // has answered.
    return false;
}

}  // namespace dugout
