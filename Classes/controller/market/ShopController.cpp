#include "controller/market/ShopController.h"

#include "core/GameContext.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/Team.h"
#include "model/market/ShopData.h"
#include "node/market/ItemCard.h"
#include "scene/MainScene.h"
#include "scene/SceneParts.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

struct Category {
    const char* name;
    const char* selectedKey;
};

constexpr Category kCategories[] = {
    {"EQUIPMENT", "equipmentTabSelected"},
    {"TEAM", "teamTabSelected"},
    {"BADGE", "badgeTabSelected"},
};

void enterMainScene(Node* view) {
    if (view) Director::sharedDirector()->replaceScene(MainScene::scene(view));
}

struct BuyError {
    const char* code;
    const char* popup;
    const char* numberKey;
};

constexpr BuyError kBuyErrors[] = {
    {"EXCEED_EXTEND_ROSTER", "exceedExtendRosterPopup", "maxCnt"},
    {"DUPLICATE_TEAM_BADGE", "duplicateTeamBadgePopup", nullptr},
    {"EXCEED_MAX_TEAM_ITEM_CNT", "exceedMaxTeamItemPopup", "maxCnt"},
    {"CANNOT_EXTEND_MAX_ENERGY", "cannotExtendMaxEnergyPopup", "limitDays"},
};

const ControllerRegister<ShopController> kRegister("ShopController");

}  // namespace

bool CommonShopController::init(NodeContext* ctx) {
    shopData_ = ctx->getSmartPtr<ShopData>("shopData");
    if (!shopData_) return false;
    ctx->putHandler("equipmentBtnHandler", {this, &CommonShopController::onEquipmentBtnClick});
    ctx->putHandler("teamBtnHandler", {this, &CommonShopController::onTeamBtnClick});
    ctx->putHandler("badgeBtnHandler", {this, &CommonShopController::onBadgeBtnClick});
    ctx->putHandler("mileageBtnHandler", {this, &CommonShopController::onMileageBtnClick});
    ctx->putHandler("ezoneBtnHandler", {this, &CommonShopController::onEzoneBtnClick});
    ctx->putInt("isEzoneAvailable", shopData_->ezone != nullptr);
    useMainBack();
    return true;
}

void CommonShopController::showList(const std::string& category) {
    NodeContext ctx;
    ctx.putStr("dispCat", category);
    showPage("store", std::move(ctx));
}

void CommonShopController::showPage(const std::string& view, NodeContext ctx) const {
    ctx.putSmartPtr("shopData", shopData_);
    showViewAsync(view, std::move(ctx));
}

void ShopController::changeView(const JSONNode& data, const std::string& category) {
    const auto shopData = std::make_shared<ShopData>(data);
    NodeContext ctx;
    ctx.putSmartPtr("shopData", shopData);
    if (!category.empty()) ctx.putStr("dispCat", category);
    const bool toRoulette = category.empty() && shopData->ezone && shopData->ezone->hasSpinsLeft();
    const char* view = toRoulette ? "store_excitingZone" : "store";
    if (dynamic_cast<MainScene*>(Director::sharedDirector()->getRunningScene())) {
        return showViewAsync(view, std::move(ctx));
    }
    // Elsewhere, as over the box score of a broadcast, the shop brings the main scene with it.
    UIManager::sharedManager()->setSceneName(kMainDocument.name);
    UIManager::sharedManager()->getNodeAsync(view, &enterMainScene, std::make_shared<NodeContext>(std::move(ctx)));
}

void ShopController::staticProcessBuy(const JSONNode& data) {
    const auto team = std::make_shared<Team>(data["team"]);
    const bool hasMsg = data.getString("itemResultType") == "MSG";
    NodeContext ctx;
    if (hasMsg) ctx.putStr("msg", data["result"].asString());

    GameContext::getInstance()->updateTeam(team, false);
    Popup::hideAll();
    if (hasMsg) UIAlertPopup::popup("itemResultMsgPopup", &ctx);
}

bool ShopController::staticProcessBuyError(const std::string& code, const JSONNode& params) {
    Popup::hideAll();
    for (const BuyError& error : kBuyErrors) {
        if (code != error.code) continue;
        NodeContext ctx;
        if (error.numberKey) ctx.putIntAsStr(error.numberKey, params[error.numberKey].asInt());
        UIAlertPopup::popup(error.popup, &ctx);
        return true;
    }
    return false;
}

bool ShopController::init(NodeContext* ctx) {
    if (!CommonShopController::init(ctx)) return false;
    initialCategory_ = ctx->getStr("dispCat", "EQUIPMENT");
    ctx->putInt("listContainerTag", kListContainerTag);
    ctx->putInt("priority", kListPriority);
    for (const Category& category : kCategories) ctx->putBool(category.selectedKey, initialCategory_ == category.name);
    return true;
}

void ShopController::onEnter() {
    CommonShopController::onEnter();
    GameContext::getInstance()->setPreventAuthRefresh(true);
}

void ShopController::onExit() {
    GameContext::getInstance()->setPreventAuthRefresh(false);
    CommonShopController::onExit();
}

void ShopController::showItems(const std::string& category) {
    if (std::exchange(shownCategory_, category) == category) return;
    fillList(findNode(kListContainerTag), shopData_->items[category],
             [](const auto& item) { return ItemCard::create(*item, Menu::kTouchPriority); });
}

}  // namespace dugout
