/*
 * Runs the shop page for a roulette of five slots, from the click that asks the server for a spin
 * to the popup with the prize. The reply already holds the outcome, and the page merely plays it
 * out: the slots open in turn, a layout action counts the cursor along them, the chosen slot is
 * marked and the receipt follows. The steps are joined by callbacks handed to the layouts. cursor_
 * serves two of them, first as the slot being opened and then as the slot under the cursor.
 */
#include "api/GameApi.h"
#include "controller/market/ShopController.h"
#include "core/GameContext.h"
#include "engine/scene/Protocols.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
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

constexpr int kListTag = 20344;
constexpr int kSlotCount = 5;

// One of the roulette's slots. Its layouts animate it and call back when they are done.
class EzoneSlotNode : public Node {
public:
    EzoneSlotNode() { refresh("excitingZone_slot_wait", {}); }

    void open(std::string imgPath, CallFunc finished, bool isLast) {
        // Stored before refresh(), which puts the picture into the layout it builds, this one and
        // the later ones alike.
        imgPath_ = std::move(imgPath);
        NodeContext ctx;
        ctx.putCallFunc("finishedCall", std::move(finished));
        ctx.putInt("isLast", isLast);
        refresh("excitingZone_slot_start", std::move(ctx));
    }

    void setSelected(bool selected) {
        // An unchanged state returns early, so a slot isn't rebuilt at every step of the cursor,
        // just when it gains or loses it.
        if (std::exchange(selected_, selected) == selected) return;
        NodeContext ctx;
        ctx.putInt("isSelected", selected);
        refresh("excitingZone_slot_selected", std::move(ctx));
    }

    void decide(CallFunc finished) {
        NodeContext ctx;
        ctx.putCallFunc("finishedCall", std::move(finished));
        refresh("excitingZone_slot_decide", std::move(ctx));
    }

private:
    void refresh(const std::string& layout, NodeContext ctx) {
        putImage(ctx, imgPath_);
        rebuildInPlace(this, layout, ctx);
    }

    std::string imgPath_;
    bool selected_ = false;
};

// The shop's roulette. It poses as a label, so that the layout's counting action can move its cursor.
class ExcitingZoneController : public CommonShopController, public LabelProtocol {
public:
    bool init(NodeContext* ctx) override {
        if (!CommonShopController::init(ctx)) return false;
        ctx->putBool("ezoneTabSelected", true);
        ctx->putInt("listTag", kListTag);
        ctx->putHandler("useBtnHandler", {this, &ExcitingZoneController::onUseBtnClick});
        if (const auto& ezone = shopData_->ezone) {
            ctx->putIntAsStr("currCnt", ezone->cnt);
            ctx->putIntAsStr("dailyLimit", ezone->dailyLimit);
            ctx->putStr("ap", KivUtils::addCommas(ezone->ap));
        }
        return true;
    }

    void onViewChanged() override {
        // Fresh slots for the view just built. The array keeps a reference to them, as the spin
        // reaches them by index.
        for (Ref<EzoneSlotNode>& slot : slots_) slot = construct<EzoneSlotNode>();
        setRows(findNode(kListTag), {slots_.begin(), slots_.end()});
    }

    const std::string& getString() const override {
        // The interface returns a reference, so the empty text has to outlive the call.
        static const std::string kNoText;
        return kNoText;
    }

    void setString(const std::string& text) override {
        // The counting action hands over its number as text: "2" marks slot 2 and unmarks the
        // others, and a number outside 0 to 4 marks none.
        const int cursor = std::atoi(text.c_str());
        if (std::exchange(cursor_, cursor) == cursor) return;
        for (int no = 0; no < kSlotCount; ++no) slots_[no]->setSelected(no == cursor);
    }

private:
    struct Spin {
        explicit Spin(const JSONNode& data)
            : team(std::make_shared<Team>(data["team"])),
              roster(std::make_shared<TeamRoster>(data["roster"])),
              ezone(std::make_shared<Ezone>(data["result"]["teamEzone"])),
              reward(std::make_shared<Reward>(data["result"]["reward"])),
              selectedIndex(data["result"]["selectedIndex"].asInt()),
              imgPaths(data["result"]["imgPaths"].asStrings()) {
            // Brought to exactly five, so openSlot() can index the paths without a check: three
            // paths gain two empty strings, and a sixth is dropped.
            imgPaths.resize(kSlotCount);
        }

        std::shared_ptr<Team> team;
        std::shared_ptr<TeamRoster> roster;
        std::shared_ptr<Ezone> ezone;
        std::shared_ptr<Reward> reward;
        int selectedIndex;
        std::vector<std::string> imgPaths;
    };

    void onEzoneBtnClick() override {}

    void onUseBtnClick() {
        if (!shopData_->ezone) return;
        if (!shopData_->ezone->hasSpinsLeft()) {
            UIAlertPopup::popup("exceedDailyEzoneLimitPopup");
            return;
        }
        GameApi::useExcitingZone({this, &ExcitingZoneController::processEzone, &ExcitingZoneController::processError})
            .send();
    }

    void processEzone(const JSONNode& data) {
        spin_ = Spin(data);
        // The price leaves the status bar now; the prize comes with the receipt.
        int& ap = GameContext::getInstance()->getTeam()->ap;
        // Uses the price known before the spin, so it must run before shopData_->ezone is replaced
        // below. With 100 held and a price of 30, 70 are left; with 20 held the result stops at 0,
        // and a negative price takes nothing.
        ap = std::max(0, ap - std::max(0, shopData_->ezone->ap));
        shopData_->ezone = spin_->ezone;
        touchBlocker_ = Popup::create(false);
        // An index outside 0 to 4 has no slot to land on, so the animation is left out and the
        // reward shown at once.
        if (spin_->selectedIndex >= 0 && spin_->selectedIndex < kSlotCount) {
            openSlot(0);
        } else {
            showReward();
        }
    }

    bool processError(const std::string& code, const JSONNode&) override {
        // True needs both the known code and a popup that was made; other codes return false.
        return code == "EXCEED_DAILY_EZONE_LIMIT" && UIAlertPopup::popup("exceedDailyEzoneLimitPopup");
    }

    void openSlot(int no) {
        cursor_ = no;
        slots_[no]->open(spin_->imgPaths[no], {this, &ExcitingZoneController::onSlotOpened}, no == kSlotCount - 1);
    }

    // The slots open one after another; then the cursor runs over them.
    void onSlotOpened() {
        if (cursor_ < kSlotCount - 1) {
            openSlot(cursor_ + 1);
        } else {
            runCursor();
        }
    }

    void runCursor() {
        NodeContext ctx;
        ctx.putInt("final", spin_->selectedIndex);
        ctx.putCallFunc("finishedCall", {this, &ExcitingZoneController::onRouletteFinished});
        // A count still running on this node is stopped, so two actions don't move the cursor at
        // once.
        stopAllActions();
        UIManager::sharedManager()->applyActions(this, "excitingZone_rouletteAction_fraction", &ctx);
    }

    void onRouletteFinished() { slots_[spin_->selectedIndex]->decide({this, &ExcitingZoneController::showReward}); }

    void showReward() {
        // Reached from the chosen slot or straight from processEzone(); spin_ is set in both
        // cases.
        if (touchBlocker_) touchBlocker_->hide();
        CommonRecvRewardPopup::create("DEFAULT", spin_->team, spin_->roster, spin_->reward,
                                      {this, &ExcitingZoneController::onRewardPopupClosed});
    }

    // The page is built anew, so that it shows the spins left.
    void onRewardPopupClosed() { showPage("store_excitingZone"); }

    std::array<Ref<EzoneSlotNode>, kSlotCount> slots_;
    std::optional<Spin> spin_;
    int cursor_ = 0;
    Weak<Popup> touchBlocker_;
};

const ControllerRegister<ExcitingZoneController> kRegister("ExcitingZoneController");

}  // namespace
}  // namespace dugout
