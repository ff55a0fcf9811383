/*
 * Opens the shop and fills its list with the items of one category at a time. The ShopData parsed
 * from the reply is put into a NodeContext and handed from page to page, so changing tabs or pages
 * needs no new request. CommonShopController supplies the tab handlers for the shop's pages;
 * ShopController overrides showList to swap the list in place. Its init only notes the starting
 * category, and the items are filled in later, when the view is there.
 */
#include "controller/market/ShopController.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "kiv/ui/UIManager.h"
#include "model/market/ShopData.h"
#include "node/market/ItemCard.h"
#include "scene/MainScene.h"
#include "scene/SceneParts.h"
#include "util/ItemReplies.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

struct Category {
    const char* name;
    const char* selectedKey;
};

// Ties each category name to the context key that marks its tab as selected.
constexpr Category kCategories[] = {
    {"EQUIPMENT", "equipmentTabSelected"},
    {"TEAM", "teamTabSelected"},
    {"BADGE", "badgeTabSelected"},
};

void enterMainScene(Node* view) {
    // Without a view the running scene stays as it is.
    if (view) Director::sharedDirector()->replaceScene(MainScene::scene(view));
}

const ControllerRegister<ShopController> kRegister("ShopController");

void openShop(const ShopPlace& place) {
    GameApi::getShop({place.from,
                      [place](const JSONNode& data) {
                          ShopController::changeView(data, place.tab);
                          place.then();
                      }})
        .send();
}

const PlaceRegister<ShopPlace> kShopPlace(&openShop);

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

// On pages other than the store, a tab leads to the store page with the category in "dispCat",
// which ShopController::init reads.
void CommonShopController::showList(const std::string& category) {
    NodeContext ctx;
    ctx.putStr("dispCat", category);
    showPage("store", std::move(ctx));
}

void CommonShopController::showPage(const std::string& view, NodeContext ctx) const {
    // Added here for every page, since init refuses a context without the catalogue.
    ctx.putSmartPtr("shopData", shopData_);
    showViewAsync(view, std::move(ctx));
}

void ShopController::changeView(const JSONNode& data, const std::string& category) {
    const auto shopData = std::make_shared<ShopData>(data);
    NodeContext ctx;
    ctx.putSmartPtr("shopData", shopData);
    if (!category.empty()) ctx.putStr("dispCat", category);
    // A named category rules out the roulette. With an empty one the roulette opens only if there
    // is an ezone with spins left; otherwise the store opens and init falls back to "EQUIPMENT".
    const bool toRoulette = category.empty() && shopData->ezone && shopData->ezone->hasSpinsLeft();
    const char* view = toRoulette ? "store_excitingZone" : "store";
    if (dynamic_cast<MainScene*>(Director::sharedDirector()->getRunningScene())) {
        return showViewAsync(view, std::move(ctx));
    }
    // Elsewhere, as over the box score of a broadcast, the shop brings the main scene with it.
    UIManager::sharedManager()->setSceneName(kMainDocument.name);
    // The context moves into shared ownership because the view is loaded after this function
    // returns.
    UIManager::sharedManager()->getNodeAsync(view, &enterMainScene, std::make_shared<NodeContext>(std::move(ctx)));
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
    // The flag sits in the global GameContext and outlives this page, so onExit has to clear it.
    GameContext::getInstance()->setPreventAuthRefresh(true);
}

void ShopController::onExit() {
    GameContext::getInstance()->setPreventAuthRefresh(false);
    CommonShopController::onExit();
}

void ShopController::showItems(const std::string& category) {
    // Tapping the tab already shown does nothing. shownCategory_ starts empty, so the first call
    // from onViewChanged with "EQUIPMENT" fills the list, a second returns here, and "TEAM" fills
    // it anew.
    if (std::exchange(shownCategory_, category) == category) return;
    fillList(findNode(kListContainerTag), shopData_->items[category],
             [](const auto& item) { return ItemCard::create(*item, Menu::kTouchPriority); });
}

}  // namespace dugout
