/*
 * Shows the articles sold for mileage points and carries a purchase through: an article's node
 * asks for confirmation, then calls back to the page, which checks the balance, sends the request
 * and shows the reward. The balance lives in shopData_, where the reply's new value replaces the
 * old one, so the next check and the label agree.
 */
#include "api/GameApi.h"
#include "controller/market/ShopController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/market/ShopData.h"
#include "popup/CommonRecvRewardPopup.h"
#include "util/LayoutUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kMileageLabelTag = 20170;

// One article. It asks before it has its owner buy it.
class MileageItemNode : public Node {
public:
    using OnBuy = Callback<void(const MileageItem& item)>;

    static MileageItemNode* create(const MileageItem& item, OnBuy onBuy) {
        return construct<MileageItemNode>(item, std::move(onBuy));
    }

    MileageItemNode(const MileageItem& item, OnBuy onBuy) : item_(item), onBuy_(std::move(onBuy)) {
        NodeContext ctx = context();
        ctx.putStr("descr", item_.descr);
        putImage(ctx, item_.imgPath);
        ctx.putHandler("touchHandler", {this, &MileageItemNode::onClick});
        rebuildInPlace(this, "storeMileageItem", ctx);
    }

private:
    // Shared by the article's own layout and the confirmation, so both show the same name and
    // price.
    NodeContext context() const {
        NodeContext ctx;
        ctx.putStr("name", item_.name);
        ctx.putStr("mileage", KivUtils::addCommas(item_.mileage));
        return ctx;
    }

    void onClick() {
        NodeContext ctx = context();
        UIConfirmPopup::popup("mileageItemBuyConfirm", {this, &MileageItemNode::onBuyConfirm}, &ctx);
    }

    void onBuyConfirm() {
        // The confirmation is closed first because onBuy_ may open an alert at once; closing the
        // topmost popup afterwards would take away the alert instead.
        Popup::hideTopMost();
        onBuy_(item_);
    }

    MileageItem item_;
    OnBuy onBuy_;
};

// The shop's page for mileage points.
class MileageShopController : public CommonShopController {
public:
    bool init(NodeContext* ctx) override {
        if (!CommonShopController::init(ctx)) return false;
        ctx->putBool("mileageTabSelected", true);
        ctx->putInt("listContainerTag", kListContainerTag);
        ctx->putInt("priority", kListPriority);
        ctx->putInt("mileageLabelTag", kMileageLabelTag);
        ctx->putStr("mileage", KivUtils::addCommas(shopData_->mileage));
        return true;
    }

    void onViewChanged() override {
        fillList(findNode(kListContainerTag), shopData_->mileageItems, [this](const auto& item) {
            return MileageItemNode::create(*item, {this, &MileageShopController::onBuyItem});
        });
    }

private:
    void onMileageBtnClick() override {}

    void onBuyItem(const MileageItem& item) {
        // Turns a purchase down without a request when the balance is too low. A balance of 500
        // buys an article of 500, while 499 brings up the alert.
        if (shopData_->mileage < item.mileage) {
            UIAlertPopup::popup("notEnoughMileagePopup");
            return;
        }
        GameApi::buyMileageItem(item.mileageItemId,
                                {this, &MileageShopController::processBuyItem, &MileageShopController::processError})
            .send();
    }

    void processBuyItem(const JSONNode& data) {
        const auto team = std::make_shared<Team>(data["team"]);
        const auto roster = std::make_shared<TeamRoster>(data["roster"]);
        const auto reward = std::make_shared<Reward>(data["reward"]);
        // The server's figure is taken as it is, not worked out from the price, and is stored
        // before the label is set from it.
        shopData_->mileage = data["mileage"].asInt();
        setText(kMileageLabelTag, KivUtils::addCommas(shopData_->mileage));
        CommonRecvRewardPopup::create("MILEAGE", team, roster, reward);
    }

    bool processError(const std::string& code, const JSONNode& params) override {
        // The server can refuse for the same lack of points. The item limit is passed on to the
        // shop's common handler, and other codes return false.
        if (code == "NOT_ENOUGH_MILEAGE") return UIAlertPopup::popup("notEnoughMileagePopup") != nullptr;
        return code == "EXCEED_MAX_TEAM_ITEM_CNT" && ShopController::staticProcessBuyError(code, params);
    }
};

const ControllerRegister<MileageShopController> kRegister("MileageShopController");

}  // namespace
}  // namespace dugout
