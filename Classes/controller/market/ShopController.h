#pragma once

#include "controller/ScreenController.h"
#include "kiv/layer/TouchPriority.h"
#include "util/ItemReplies.h"

namespace dugout {

struct ShopData;

// Base of the shop's pages: the tabs, and the catalogue that travels between them.
class CommonShopController : public ScreenController {
public:
    bool init(NodeContext* ctx) override;

protected:
    static constexpr int kListContainerTag = 20168;
    static constexpr int kListPriority = touch_priority::kList;

    virtual void onEquipmentBtnClick() { showList("EQUIPMENT"); }
    virtual void onTeamBtnClick() { showList("TEAM"); }
    virtual void onBadgeBtnClick() { showList("BADGE"); }
    virtual void showList(const std::string& category);
    virtual void onMileageBtnClick() { showPage("store_mileage"); }
    virtual void onEzoneBtnClick() { showPage("store_excitingZone"); }
    void showPage(const std::string& view, NodeContext ctx = {}) const;

    std::shared_ptr<ShopData> shopData_;
};

// The wares for AP and cash, a category at a time.
class ShopController : public CommonShopController {
public:
    // Without a category the shop opens on the roulette while that has spins left.
    static void changeView(const JSONNode& data) { changeView(data, ""); }
    static void changeView(const JSONNode& data, const std::string& category);
    // These take the reply to buying or using an item, wherever that was done.
    static void staticProcessBuy(const JSONNode& data) { processItemBuy(data); }
    static bool staticProcessBuyError(const std::string& code, const JSONNode& params) {
        return processItemBuyError(code, params);
    }

    bool init(NodeContext* ctx) override;
    void onViewChanged() override { showItems(initialCategory_); }
    void onEnter() override;
    void onExit() override;

private:
    void showList(const std::string& category) override { showItems(category); }
    void showItems(const std::string& category);

    std::string initialCategory_;
    std::string shownCategory_;
};

}  // namespace dugout
