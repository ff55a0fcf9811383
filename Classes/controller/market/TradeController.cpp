/*
 * Lets the user give up two to four players in a trade and shows the odds while they choose.
 * Candidates come from the roster and pass through sorting and filtering into lazily built rows;
 * touching a row moves its player into or out of selected_, and the slots, the trade button and
 * the odds follow. The trade button may pass through a confirm popup before onTradeConfirmed sends
 * the request. Afterwards the screen is built anew, with the trade info, roster and options handed
 * on through a NodeContext, so sorting, filter and scroll position survive while the selection
 * starts empty.
 */
#include "controller/market/TradeController.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/node/LazyListRow.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamPlayer.h"
#include "model/TeamRoster.h"
#include "model/market/TradeOption.h"
#include "model/player/PlayerComparators.h"
#include "model/player/PlayerFilter.h"
#include "node/StatusBar.h"
#include "popup/TutorialPopup.h"
#include "popup/player/PlayerFilterPopup.h"
#include "util/LayoutUtils.h"
#include "util/ListUtils.h"
#include "util/Places.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kHeaderTags[] = {20171, 20172, 20173};
constexpr int kScrollNodeTag = 20174;
constexpr int kSelectedPlayerListTag = 20175;
constexpr int kTradeBtnTag = 20176;
constexpr int kProbOverallContainerTag = 20177;
constexpr int kProbSpecialContainerTag = 20178;
constexpr int kYearMenuTag = 20179;
constexpr int kEmptyTag = 20181;
constexpr int kPickedMarkTag = 20182;
// With this many players chosen the selection has no cursor; addCursor and the click handlers
// depend on that.
constexpr size_t kMaxSelected = 4;
constexpr size_t kMinSelected = 2;
constexpr auto kPreserveSetting = "usePreserveItem";

int nativeOverall(const TeamPlayer& player) {
    return player.getOverall(StatType::NATIVE);
}

int cardTypeNumber(const TeamPlayer& player) {
    return static_cast<int>(player.playerType);
}

// Orders by team code, then year, then name, with the card type to separate equal ones. For the
// same team, 2010 comes before 2012 when ascending and after it when descending.
struct TeamYearNameComparator {
    bool descending;
    bool operator()(const std::shared_ptr<TeamPlayer>& a, const std::shared_ptr<TeamPlayer>& b) const {
        auto left = std::tie(a->teamCode, a->year, a->name);
        auto right = std::tie(b->teamCode, b->year, b->name);
        // Descending swaps the operands and does not negate the result: equal players must compare
        // false both ways, or the ordering would break what std::stable_sort requires.
        if (left != right) return descending ? right < left : left < right;
        return descending ? cardTypeNumber(*b) < cardTypeNumber(*a) : cardTypeNumber(*a) < cardTypeNumber(*b);
    }
};

using PlayerTouch = Callback<void(const std::shared_ptr<TeamPlayer>& player, Node* sender)>;

// One candidate. Its z order is its place in the sorted list. A player picked for the trade keeps his row, marked,
// so that the rows under the finger stay where they were while the choice is made.
class TradeListRow : public LazyListRow {
public:
    // The position becomes the row's z order in the grid, and the touch callback gets the player
    // together with the row itself.
    static TradeListRow* create(int position, std::shared_ptr<TeamPlayer> player, bool picked, PlayerTouch onTouch) {
        return make<TradeListRow>(position, std::move(player), picked, std::move(onTouch));
    }

    bool init(int position, std::shared_ptr<TeamPlayer> player, bool picked, PlayerTouch onTouch) {
        if (!LazyListRow::init("tradeListRow_container")) return false;
        player_ = std::move(player);
        onTouch_ = std::move(onTouch);
        position_ = position;
        picked_ = picked;
        return true;
    }

    const std::shared_ptr<TeamPlayer>& getPlayer() const { return player_; }

    // Marks the row, or clears the mark. Safe in the row's own touch handler: the content stays.
    void setPicked(bool picked) {
        // An unchanged state returns early, so the mark is not taken off and loaded again for
        // nothing.
        if (picked == picked_) return;
        picked_ = picked;
        // A row not yet built only remembers the flag; lazyInit draws the mark when the content is
        // made.
        if (isBuilt()) updateMark();
    }

    // Among the rows of a list, in the place of its position.
    void addTo(GridLayer& grid) {
        setAnchorPoint({0.5f, 0.5f});
        grid.addChild(this, position_);
    }

protected:
    // Builds the content from the player when the row is first needed. Until then the row holds
    // just its data, which keeps a long roster cheap to list.
    void lazyInit() override {
        NodeContext ctx;
        ctx.putInt("playerType", cardTypeNumber(*player_));
        ctx.putInt("overall", nativeOverall(*player_));
        ctx.putStr("teamCode", KivUtils::toUpper(player_->teamCode));
        ctx.putStr("name", PlayerUtils::getFullName(*player_));
        ctx.putStr("pos", player_->getPosStr());
        ctx.putStr("posName", player_->getPosName());
        ctx.putInt("isNew", player_->isNew());
        ctx.putInt("priority", touch_priority::kRow);
        ctx.putHandler("touchHandler", {this, [this] { onTouch_(player_, this); }});
        rebuildInPlace(this, "tradeListRow", ctx);
        // Comes after the content is built, and picks up a state set through create or setPicked
        // before that.
        updateMark();
    }

private:
    // Removes any mark there is, then adds a new one if the row is picked, so a row never carries
    // two marks.
    void updateMark() {
        if (Node* mark = getChildByTag(kPickedMarkTag)) {
            // The reference is taken before the mark leaves its parent, because leaving could
            // otherwise destroy it at once.
            released_.emplace_back(mark);
            mark->removeFromParent();
        }
        if (!picked_) return;
        Node* mark = UIManager::sharedManager()->getNode("tradeListRow_picked", nullptr, this);

        // If the layout gives no node, the row stays picked but shows no mark.
        if (!mark) return;
        mark->setTag(kPickedMarkTag);
        addChild(mark);
    }

    std::shared_ptr<TeamPlayer> player_;
    PlayerTouch onTouch_;
    // A mark taken off in a touch handler lives until the row goes.
    std::vector<Ref<Node>> released_;
    // Counted from 1 over all sorted candidates, so filtered players leave gaps.
    int position_ = 0;
    bool picked_ = false;
};

// One player given up.
class TradeSlot : public Node {
public:
    static TradeSlot* create(std::shared_ptr<TeamPlayer> player, PlayerTouch onTouch) {
        return construct<TradeSlot>(std::move(player), std::move(onTouch));
    }

    const std::shared_ptr<TeamPlayer>& getPlayer() const { return player_; }

    TradeSlot(std::shared_ptr<TeamPlayer> player, PlayerTouch onTouch)
        : player_(std::move(player)), onTouch_(std::move(onTouch)) {
        NodeContext ctx;
        ctx.putPtr("player", static_cast<Player*>(player_.get()));
        ctx.putStr("name", PlayerUtils::getFullName(*player_, 4));
        // Hands over the slot as well as the player, since onSlotClick has to remove that very
        // node.
        ctx.putHandler("slotHandler", {this, [this] { onTouch_(player_, this); }});
        rebuildInPlace(this, "tradeSlot_player", ctx);
    }

private:
    std::shared_ptr<TeamPlayer> player_;
    PlayerTouch onTouch_;
};

// Asks what the trade may cost: a preserve item for a monster card, and cash.
class TradeConfirmPopup : public Popup {
public:
    static TradeConfirmPopup* create(bool hasMonster, std::shared_ptr<TradeOption> option, int preserveItemCnt,
                                     bool usePreserveItem, TradeConfirmPopupDelegate* delegate) {
        return make<TradeConfirmPopup>(hasMonster, std::move(option), preserveItemCnt, usePreserveItem, delegate);
    }

    bool init(bool hasMonster, std::shared_ptr<TradeOption> option, int preserveItemCnt, bool usePreserveItem,
              TradeConfirmPopupDelegate* delegate) {
        if (!Popup::init(true, 0, kCloseOnBack)) return false;
        option_ = std::move(option);
        delegate_ = delegate;
        // Chooses the first page. A monster with items in stock gets the preserve question; a
        // monster with no item left, while the stored choice is to use one, gets the notice that
        // there is none; all else goes to the cash question. The trade button opens this popup for
        // the last case only when cash still needs confirming.
        if (hasMonster && preserveItemCnt > 0) {
            showPreservePage(preserveItemCnt);
        } else if (hasMonster && usePreserveItem) {
            showNoPreserveItemPage();
        } else {
            showCashPage();
        }
        return true;
    }

private:
    void showPage(const std::string& layout, CallFunc onOk, CallFunc onCancel, NodeContext ctx = {}) {
        // The popup stays open while its pages change, so the old page has to go before the next
        // layout is applied.
        removeContents();
        ctx.putHandler("okBtnHandler", {this, [onOk = std::move(onOk)] { onOk(); }});
        ctx.putHandler("cancelBtnHandler", {this, [onCancel = std::move(onCancel)] { onCancel(); }});
        applyLayout(layout, &ctx);
    }

    void showCashPage() {
        showPage("tradeUseCashConfirm",
                 {this,
                  [this] {
                      // The option is shared with the controller and handed to the rebuilt screen,
                      // so later trades there go without this question.
                      option_->cashConfirmed = true;
                      confirm(false);
                  }},
                 {this, [this] { hide(); }});
    }

    void showPreservePage(int count) {
        NodeContext ctx;
        ctx.putIntAsStr("ticketCnt", count);
        showPage("tradeUsePreserveItemConfirm", {this, [this] { confirm(true); }}, {this, [this] { cashOrConfirm(); }},
                 std::move(ctx));
    }

    void showNoPreserveItemPage() {
        // OK trades without an item, by way of the cash page if cash is in use; cancel gives up
        // the trade.
        showPage("tradeNotExistPerserveItemConfirm", {this, [this] { cashOrConfirm(); }}, {this, [this] { hide(); }});
    }

    // Cancel on the preserve page still trades, without the item.
    void cashOrConfirm() {
        // Cash in use leads to its own page, whose OK button then trades; otherwise the trade is
        // confirmed at once.
        if (option_->useCash) {
            showCashPage();
        } else {
            confirm(false);
        }
    }

    void confirm(bool usePreserveItem) {
        // Copied to a local before hide(), because hiding may destroy the popup and its members.
        // Nothing after hide() touches the popup itself.
        Weak<TradeConfirmPopupDelegate> delegate = delegate_;
        hide();
        // The weak reference is empty if the screen went away in the meantime, and then no trade
        // is sent.
        if (delegate) delegate->onTradeConfirmed(usePreserveItem);
    }

    std::shared_ptr<TradeOption> option_;
    Weak<TradeConfirmPopupDelegate> delegate_;
};

const ControllerRegister<TradeController> kRegister("TradeController");
const PlaceRegister<TradePlace> kPlace([](const TradePlace& place) {
    GameApi::getTradeInfo({place.from, [](const JSONNode& data) { TradeController::changeView(data); }}).send();
});

}  // namespace

TradeInfo::TradeInfo(const JSONNode& node)
    : ap(node["ap"].asInt()), cash(node["cash"].asInt()), preserveItemCnt(node.getInt("preserveItemCnt")) {}

// Entry from the server's reply. It creates a new TradeOption, whereas onTradeResultClose hands on
// the one in use.
void TradeController::changeView(const JSONNode& data) {
    auto tradeInfo = std::make_shared<TradeInfo>(data["tradeInfo"]);
    auto roster = std::make_shared<TeamRoster>(data["roster"]);
    NodeContext ctx;
    ctx.putSmartPtr("tradeInfo", tradeInfo);
    ctx.putSmartPtr("roster", roster);
    ctx.putSmartPtr("option", std::make_shared<TradeOption>());
    showViewAsync("trade", std::move(ctx));
}

bool TradeController::init(NodeContext* ctx) {
    tradeInfo_ = ctx->getSmartPtr<TradeInfo>("tradeInfo");
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    option_ = ctx->getSmartPtr<TradeOption>("option");
    // All three are read without further checks later on, so the screen is not built if one is
    // missing.
    if (!tradeInfo_ || !roster_ || !option_) return false;
    // The choice made at the last trade, kept in the settings across screens.
    usePreserveItem_ = KivUserDefault::sharedUserDefault()->getBoolForKey(kPreserveSetting);
    ctx->putInt("header1Tag", kHeaderTags[0]);
    ctx->putInt("header2Tag", kHeaderTags[1]);
    ctx->putInt("header3Tag", kHeaderTags[2]);
    ctx->putInt("headerTouchPriority", touch_priority::kList);
    ctx->putHandler("headerTouchHandler", {this, &TradeController::onHeaderClick});
    ctx->putInt("scrollNodeTag", kScrollNodeTag);
    ctx->putInt("selectedPlayerListTag", kSelectedPlayerListTag);
    ctx->putHandler("tradeBtnHandler", {this, &TradeController::onTradeBtnClick});
    ctx->putInt("tradeBtnTag", kTradeBtnTag);
    ctx->putStr("ap", KivUtils::addCommas(tradeInfo_->ap));
    ctx->putStr("cash", KivUtils::addCommas(tradeInfo_->cash));
    ctx->putHandler("apBtnHandler", {this, [this](Node* sender) {
                                         auto* toggle = dynamic_cast<ExtToggleButton*>(sender);
                                         // A sender that is not a toggle button counts as off. The
                                         // odds depend on this flag, so they are worked out again
                                         // right after.
                                         option_->useAp = toggle && toggle->isOn();
                                         updateProb();
                                     }});
    ctx->putBool("apBtnSelected", option_->useAp);
    ctx->putHandler("cashBtnHandler", {this, [this](Node* sender) {
                                           auto* toggle = dynamic_cast<ExtToggleButton*>(sender);
                                           option_->useCash = toggle && toggle->isOn();
                                           updateProb();
                                       }});
    ctx->putBool("cashBtnSelected", option_->useCash);
    ctx->putInt("yearMenuTag", kYearMenuTag);
    ctx->putInt("emptyTag", kEmptyTag);
    ctx->putHandler("yearBtnHandler", {this, &TradeController::onYearClick});
    ctx->putInt("probOverallContainerTag", kProbOverallContainerTag);
    ctx->putInt("probSpecialContainerTag", kProbSpecialContainerTag);
    ctx->putHandler("filterBtnHandler", {this, [this] {
                                             PlayerFilterPopup::create(
                                                 option_->filter,
                                                 {this, [this] {
                                                      // refresh() resets the list, so the position is
                                                      // taken before it and put back after, and a change
                                                      // of filter does not throw the user back to the
                                                      // start.
                                                      ScrollPosition position(findNode(kScrollNodeTag));
                                                      refresh();
                                                      position.restore(findNode(kScrollNodeTag));
                                                  }});
                                         }});
    ctx->putHandler("helpBtnHandler", {this, [](Node* sender) { TutorialPopup::create(sender, false); }});
    return ScreenController::init(ctx);
}

void TradeController::onEnter() {
    ScreenController::onEnter();
    // Slots taken out in their own touch handler are parked in released_ and dropped on the next
    // tick, when that handler has returned.
    schedule("release", 0, [this](float) { released_.clear(); });
}

void TradeController::onExit() {
    unschedule("release");
    // With the schedule gone no tick would clear the list, so it is emptied here.
    released_.clear();
    ScreenController::onExit();
}

// Fills the finished view: year toggles, candidates, rows, cursor, button and odds, and last the
// scroll position. The position has to come after refresh(), which resets the list.
void TradeController::onViewChanged() {
    if (Node* menu = findNode(kYearMenuTag); menu && option_) {
        const TradeOption& option = *option_;
        // Walks the whole menu with a stack instead of recursion, as toggles may sit at any depth
        // below it.
        std::vector<Node*> pending{menu};
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            if (!node) continue;
            if (auto* toggle = dynamic_cast<ExtToggleButton*>(node); toggle && toggle->isEnabled()) {
                // Sets each enabled toggle from the option stored under its string; only the value
                // 1 counts as on.
                toggle->setOn(option.getOption(toggle->getStrData()) == 1);
            }
            for (Node* child : node->getChildren()) pending.push_back(child);
        }
    }
    const std::set<int> fielders = roster_->getFirstFielderIds();
    const std::set<int> pitchers = roster_->getFirstPitcherIds();
    candidates_.clear();
    for (const auto& player : roster_->getPlayers()) {
        // Players in the first lineup, as fielder or pitcher, cannot be offered; nor can those who
        // are locked or under instruction.
        if (fielders.contains(player->playerId) || pitchers.contains(player->playerId)) continue;
        if (player->lock || player->instructing) continue;
        candidates_.push_back(player);
    }
    sortCandidates();
    refresh();
    addCursor();
    updateTradeBtn();
    updateProb();
    const Vec2 position = option_->listPosition;
    // A -1 in either coordinate means that no position was stored, and the list stays as refresh()
    // left it.
    if (position.x != -1 && position.y != -1) {
        auto* view = findNode<ClippingScrollNode>(kScrollNodeTag);
        // The origin is restored by resetting the view; other positions are set on the scroll
        // child directly.
        if (view && position == Vec2{0, 0}) {
            view->reset();
        } else if (view) {
            view->setScrollChildPos(position, true);
        }
    }
}

// Sorts candidates_ in place and leaves the rows alone, so refresh() has to follow. The sorts are
// stable: players whom the comparator holds equal keep the order of the sort before.
void TradeController::sortCandidates() {
    const bool descending = option_->sortDescending;
    switch (option_->sortHeader) {
        case TradeOption::SortHeader::OVERALL:
            std::stable_sort(candidates_.begin(), candidates_.end(), NativeOverallComparator{descending});
            break;
        case TradeOption::SortHeader::NAME:
            std::stable_sort(candidates_.begin(), candidates_.end(), TeamYearNameComparator{descending});
            break;
        case TradeOption::SortHeader::POSITION:
            std::stable_sort(candidates_.begin(), candidates_.end(), PosComparator{descending});
            break;
    }
}

// Builds all rows anew from candidates_, with the marks taken from selected_. A picked player
// hidden by the filter remains in the trade, as selected_ is not touched here.
void TradeController::refresh() {
    auto* list = findNode<ClippingScrollNode>(kScrollNodeTag);
    auto* grid = list ? list->getScrollChild<GridLayer>() : nullptr;
    if (!grid) return;
    grid->removeAllChildren();
    int position = 0;
    bool empty = true;
    for (const auto& player : candidates_) {
        // Raised before the filter is asked, so a position is the place in the full sorted list.
        // If the third of five is filtered out, the rows get 1, 2, 4 and 5.
        ++position;
        if (!option_->filter->check(*player, nativeOverall(*player))) continue;
        TradeListRow::create(position, player, isSelected(*player), {this, &TradeController::onRowClick})->addTo(*grid);
        empty = false;
    }
    // The grid lays out its new children first, and then the list around it is reset.
    grid->refresh();
    list->reset();
    setNodeVisible(kEmptyTag, empty);
}

void TradeController::onHeaderClick(Node* sender) {
    // The tag is cast straight to a SortHeader, so the header tags have to agree with its values;
    // one that matches no case would leave the order unchanged.
    const auto header = static_cast<TradeOption::SortHeader>(sender->getTag());
    // The same header again turns the direction round, while another header starts ascending.
    if (header == option_->sortHeader) {
        option_->sortDescending = !option_->sortDescending;
    } else {
        option_->sortHeader = header;
        option_->sortDescending = false;
    }
    sortCandidates();
    refresh();
}

bool TradeController::isSelected(const TeamPlayer& player) const {
    // Compares by identity and not by id, which works because candidates_ and selected_ share the
    // same player objects.
    return std::any_of(selected_.begin(), selected_.end(), [&](const auto& each) { return each.get() == &player; });
}

// A row touched again puts its player back, as his slot does.
void TradeController::onRowClick(const std::shared_ptr<TeamPlayer>& player, Node* row) {
    auto* selection = findNode<GridLayer>(kSelectedPlayerListTag);
    if (!selection) return;
    if (isSelected(*player)) {
        for (Node* slot : selection->getChildren()) {
            if (auto* each = dynamic_cast<TradeSlot*>(slot); each && each->getPlayer() == player) {
                // Returns at once, because onSlotClick removes a child from the very list this
                // loop runs over.
                return onSlotClick(player, slot);
            }
        }
        return;
    }
    // A fifth player is ignored, and his row stays unmarked.
    if (selected_.size() >= kMaxSelected) return;
    // Below the maximum the last child is the cursor, which makes way for the new slot. With three
    // players chosen the children are three slots and the cursor; after this there are four slots,
    // and no cursor is added back.
    if (selection->getChildrenCount() > 0) selection->getChildren().back()->removeFromParent();
    selected_.push_back(player);
    selection->addNodes({TradeSlot::create(player, {this, &TradeController::onSlotClick})});
    if (selected_.size() < kMaxSelected) addCursor();
    if (auto* picked = dynamic_cast<TradeListRow*>(row)) picked->setPicked(true);
    updateTradeBtn();
    updateProb();
}

// Puts a player back. It is called from the slot itself and, through onRowClick, from a marked
// row; both ways it clears the mark, drops the player from selected_ and removes the slot.
void TradeController::onSlotClick(const std::shared_ptr<TeamPlayer>& player, Node* slot) {
    auto* selection = findNode<GridLayer>(kSelectedPlayerListTag);
    auto* list = findNode<ClippingScrollNode>(kScrollNodeTag);
    if (!selection || !list) return;
    if (auto* grid = list->getScrollChild<GridLayer>()) {
        for (Node* row : grid->getChildren()) {
            // No row may be found, if the filter hides the player; the rest goes ahead regardless.
            if (auto* each = dynamic_cast<TradeListRow*>(row); each && each->getPlayer() == player) {
                each->setPicked(false);
            }
        }
    }
    // Taken before the erase, as it tells whether the cursor was missing. Going from four players
    // to three needs a new cursor; from three to two it is still there, and the grid only has to
    // close the gap.
    const bool wasFull = selected_.size() == kMaxSelected;
    std::erase(selected_, player);
    // Keeps the slot alive past its own touch handler. The player argument may refer to a member
    // of this slot, so it depends on this as well.
    released_.emplace_back(slot);
    slot->removeFromParent();
    if (wasFull) {
        addCursor();
    } else {
        selection->refresh();
    }
    updateTradeBtn();
    updateProb();
}

void TradeController::addCursor() {
    auto* selection = findNode<GridLayer>(kSelectedPlayerListTag);
    if (!selection) return;
    // The cursor is always the last of the selection.
    Node* cursor = UIManager::sharedManager()->getNode("tradeSlot_cursor");
    if (cursor) selection->addNodes({cursor});
}

void TradeController::updateTradeBtn() {
    // Must be called after each change to selected_, since nothing else switches the button.
    if (auto* button = findNode<MenuItem>(kTradeBtnTag)) button->setEnabled(selected_.size() >= kMinSelected);
}

// Asks the script engine for the odds of the current selection and fills both boxes from the
// answer. Each box is emptied first, so the special one stays blank when there is no special
// chance.
void TradeController::updateProb() {
    const TradeProb prob = TradeScriptEngine::sharedEngine()->getProb(selected_, option_->useAp, option_->useCash);
    if (Node* container = findNode(kProbOverallContainerTag)) {
        container->removeAllChildren();
        // Both bounds at zero mean that there is no range to show, and the hint takes its place.
        if (prob.minOverall != 0 || prob.maxOverall != 0) {
            NodeContext ctx;
            ctx.putIntAsStr("minOverall", prob.minOverall);
            ctx.putIntAsStr("maxOverall", prob.maxOverall);
            fillContainer(container, "tradeProb_overall", &ctx);
        } else {
            // Until the selection can be traded, say what will show here.
            NodeContext ctx;
            fillContainer(container, "tradeProb_hint", &ctx);
        }
    }
    if (Node* container = findNode(kProbSpecialContainerTag)) {
        container->removeAllChildren();
        if (prob.specialProb > 0) {
            NodeContext ctx;
            ctx.putIntAsStr("specialProb", prob.specialProb);
            if (prob.monsterProb != 0) {
                ctx.putInt("existMonsterProb", 1);
                ctx.putIntAsStr("monsterProb", prob.monsterProb);
                // prob_ still holds the previous odds here. The effect is asked for only when the
                // monster chance appears: going from 0 to 5 shows it, going from 5 to 8 does not.
                if (prob_.monsterProb == 0) ctx.putInt("showEffect", 1);
            }
            fillContainer(container, "tradeProb_special", &ctx);
        }
    }
    // Stored last, because the comparison above needs the old value.
    prob_ = prob;
}

void TradeController::onYearClick(Node* sender) {
    auto* toggle = dynamic_cast<ExtToggleButton*>(sender);
    if (!toggle) return;
    // The toggle has already changed by the time this runs, so isOn() is the wanted state. If the
    // option refuses it, the toggle is turned back and nothing is saved.
    if (option_->setOption(toggle->getStrData(), toggle->isOn() ? 1 : 0)) {
        option_->save();
    } else {
        toggle->setOn(!toggle->isOn());
    }
}

void TradeController::onTradeBtnClick() {
    if (selected_.size() < kMinSelected) return;
    const bool hasMonster = std::any_of(selected_.begin(), selected_.end(),
                                        [](const auto& player) { return player->playerType == PlayerType::MONSTER; });
    // A monster may be kept by an item, and cash is spent only once confirmed.
    const bool askPreserve = hasMonster && (tradeInfo_->preserveItemCnt > 0 || usePreserveItem_);
    const bool askCash = option_->useCash && !option_->cashConfirmed;
    if (askPreserve || askCash) {
        TradeConfirmPopup::create(hasMonster, option_, tradeInfo_->preserveItemCnt, usePreserveItem_, this);
    } else {
        onTradeConfirmed(false);
    }
}

// Sends the trade, either straight from the button or as the popup's delegate. The setting is
// written only when the choice differs from the stored one.
void TradeController::onTradeConfirmed(bool usePreserveItem) {
    if (usePreserveItem != usePreserveItem_) {
        usePreserveItem_ = usePreserveItem;
        KivUserDefault::sharedUserDefault()->setBoolForKey(kPreserveSetting, usePreserveItem);
    }
    // The request takes four ids, and unused places are 0: with two players chosen it gets their
    // ids followed by 0 and 0.
    const auto idAt = [&](size_t index) { return index < selected_.size() ? selected_[index]->playerId : 0; };
    GameApi::trade(idAt(0), idAt(1), idAt(2), idAt(3), *option_, usePreserveItem,
                   {this, &TradeController::processTrade, &TradeController::processError})
        .send();
}

// Takes in the result and shows the gained player. The screen behind keeps its old rows until the
// popup closes and onTradeResultClose builds a new one from roster_.
void TradeController::processTrade(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    auto roster = std::make_shared<TeamRoster>(data["roster"]);
    auto playerGet = std::make_shared<PlayerGet>(data["playerGet"]);
    GameContext::getInstance()->updateTeam(std::move(team), false);
    roster_ = std::move(roster);
    playerGet_ = std::move(playerGet);
    // tradeInfo_ is handed to the next screen, so the count has to be brought up to date in it.
    if (data.has("preserveItemCnt")) tradeInfo_->preserveItemCnt = data["preserveItemCnt"].asInt();
    PlayerGetPopup::create(PlayerGetAppear::SPECIAL, playerGet_, {this, &TradeController::onTradeResultClose},
                           PlayerGetUpdateMode::REVEAL, this);
}

// Writes a lock set while the result is shown into the new roster, so the rebuilt list leaves that
// player out, as onViewChanged skips locked ones.
void TradeController::playerLockChanged(int playerId, bool locked) {
    for (const auto& player : roster_->getPlayers()) {
        if (player->playerId == playerId) player->lock = locked;
    }
}

// Ends both a finished trade and the alert for a missing player. In either case roster_ already
// holds the server's new roster.
void TradeController::onTradeResultClose() {
    Popup::hideAll();
    StatusBar::storeRoster(roster_);
    if (auto* list = findNode<ClippingScrollNode>(kScrollNodeTag); list && list->getScrollChild()) {
        // Read from the old view before showView replaces it; the new controller finds it in the
        // shared option.
        option_->listPosition = list->getScrollChild()->getPosition();
    }
    NodeContext ctx;
    ctx.putSmartPtr("tradeInfo", tradeInfo_);
    ctx.putSmartPtr("roster", roster_);
    ctx.putSmartPtr("option", option_);
    showView("trade", &ctx);
}

// Handles just the case of a chosen player who is no longer on the team, and leaves other codes to
// the caller. The corrected team and roster are taken from params.
bool TradeController::processError(const std::string& code, const JSONNode& params) {
    if (code != "NOT_EXIST_TEAM_PLAYER") return false;
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(params["team"]), false);
    roster_ = std::make_shared<TeamRoster>(params["roster"]);
    NodeContext ctx;
    ctx.putStr("type", "TRADE");
    // The old list stays up behind the alert; closing the alert rebuilds the screen with the
    // corrected roster and an empty selection.
    UIAlertPopup::create("notExistTeamPlayerPopup", MenuHandler(this, [this](Node*) { onTradeResultClose(); }), &ctx);
    return true;
}

}  // namespace dugout
