/*
 * Manages numbered storage slots for rosters: saving into one with a memo, loading one back, or
 * paying to extend the storage. selectedNo_ ties the steps together; a click on a row sets it, and
 * save and load act on it. Saving asks for a memo first, while loading and extending ask for
 * confirmation. Replies to saving and extending bring a new slot list, which goes through
 * showSlots, while a loaded roster opens its own page and closes the popup.
 */
#include "popup/team/RosterStoragePopup.h"

#include "api/GameApi.h"
#include "core/DeckScriptEngine.h"
#include "core/GameContext.h"
#include "engine/input/MenuItem.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "node/SelectableSlot.h"
#include "popup/PopupParts.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

using Status = RosterStorageSlot::Status;

constexpr int kListTag = 20322;
constexpr int kMemoFieldTag = 20323;
constexpr int kLoadBtnTag = 20324;

NodeContext slotContext(int no) {
    NodeContext ctx;
    ctx.putIntAsStr("no", no);
    return ctx;
}

class RosterStorageSlotNode : public SelectableSlot {
public:
    bool init(std::shared_ptr<RosterStorageSlot> slot, bool selected) {
        slot_ = std::move(slot);
        // Looks up the deck's details if it has no name yet. The slot is shared with the popup's
        // list, so the details are filled in there too.
        if (slot_->deck.name.empty()) DeckScriptEngine::sharedEngine()->setDeckInfo(slot_->deck);
        return SelectableSlot::init(selected);
    }

    const RosterStorageSlot& getSlot() const { return *slot_; }

private:
    std::string describe(NodeContext& ctx) const override {
        ctx.putIntAsStr("no", slot_->no);
        ctx.putStr("cash", KivUtils::addCommas(slot_->extendCash));
        ctx.putInt("existMemo", !slot_->name.empty());
        ctx.putStr("memo", slot_->name);
        ctx.putStr("deckGrade", slot_->deck.grade);
        ctx.putStr("deckName", slot_->deck.name);
        // The status picks the layout: a saved roster has one for a deck and one for no deck, told
        // apart by the grade, and a status other than OK or EMPTY gives the extend row.
        if (slot_->status == Status::OK)
            return slot_->deck.grade.empty() ? "rosterStorageSlot_noDeck" : "rosterStorageSlot_deck";
        return slot_->status == Status::EMPTY ? "rosterStorageSlot_empty" : "rosterStorageSlot_extend";
    }

    std::shared_ptr<RosterStorageSlot> slot_;
};

// Asks for the memo of a line-up. `isLimit` says that the last one was too long.
class RosterStorageSaveConfirm : public Popup {
public:
    bool init(int no, const std::string& memo, Callback<void(const std::string&)> onSaveConfirm, bool isLimit) {
        if (!Popup::init(true, 0, kCloseOnBack)) return false;
        NodeContext ctx = slotContext(no);
        // An empty memo is given to the layout as one space.
        ctx.putStr("memo", memo.empty() ? " " : memo);
        ctx.putBool("isLimit", isLimit);
        ctx.putInt("textFieldTag", kMemoFieldTag);
        ctx.putHandler("textFieldHandler", editField(this, kMemoFieldTag));
        ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
        ctx.putHandler("okBtnHandler", {this, [this, onSaveConfirm = std::move(onSaveConfirm)] {
                                            hide();
                                            onSaveConfirm(fieldText(this, kMemoFieldTag));
                                        }});
        applyLayout("saveRosterStorageConfirm", &ctx);
        return true;
    }
};

}  // namespace

bool RosterStoragePopup::init(RosterStorageSlot::List slots, PlayerCategory category) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    category_ = category;
    // Set before showSlots runs, which marks the row with this number as selected.
    if (!slots.empty()) selectedNo_ = slots.front()->no;

    NodeContext ctx;
    ctx.putInt("listTag", kListTag);
    ctx.putInt("loadBtnTag", kLoadBtnTag);
    ctx.putInt("slotTouchPriority", getPriorityForMenu());
    ctx.putInt("scrollPriority", getPriorityForMenu() - 2);
    ctx.putHandler("slotHandler", {this, &RosterStoragePopup::onSlotClick});
    ctx.putHandler("saveBtnHandler", {this, &RosterStoragePopup::onSaveClick});
    ctx.putHandler("loadBtnHandler", {this, &RosterStoragePopup::onLoadClick});
    ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("rosterStoragePopup", &ctx);
    showSlots(std::move(slots));
    return true;
}

// Looks the slot up by number because the list is replaced after a save or an extension, and a
// kept pointer could dangle. Null if no slot has the number, as with an empty list.
const RosterStorageSlot* RosterStoragePopup::getSelected() const {
    for (const auto& slot : slots_) {
        if (slot->no == selectedNo_) return slot.get();
    }
    return nullptr;
}

void RosterStoragePopup::showSlots(RosterStorageSlot::List slots) {
    Node* list = findNode(kListTag);
    // The position is read before the rows are replaced and restored afterwards, so the list does
    // not jump after a save or an extension. The first fill has no earlier position to keep.
    ScrollPosition position = slots_.empty() ? ScrollPosition() : ScrollPosition(list);
    slots_ = std::move(slots);
    fillList(list, slots_,
             [&](const auto& slot) { return make<RosterStorageSlotNode>(slot, slot->no == selectedNo_); });
    position.restore(list);
    updateButtons();
}

void RosterStoragePopup::updateButtons() {
    const RosterStorageSlot* slot = getSelected();
    // Loading needs a slot that holds a roster, so the button is off for an empty slot or when
    // nothing is selected.
    if (auto* load = findNode<MenuItem>(kLoadBtnTag)) load->setEnabled(slot && slot->status == Status::OK);
}

void RosterStoragePopup::onSlotClick(Node* sender) {
    auto* node = dynamic_cast<RosterStorageSlotNode*>(sender);
    if (!node) return;
    // A row that can be extended opens the confirmation and does not become the selection.
    if (node->getSlot().status == Status::EXTENDABLE) return confirmExtend(node->getSlot());
    selectedNo_ = node->getSlot().no;
    node->selectAlone();
    updateButtons();
}

void RosterStoragePopup::confirmExtend(const RosterStorageSlot& slot) {
    NodeContext ctx;
    ctx.putStr("cash", KivUtils::addCommas(slot.extendCash));
    // Copies the number, since the slot reference may no longer be valid when the user confirms.
    const auto extend = [this, no = slot.no] {
        // Takes the confirmation away before the request goes out.
        hideTopMost();
        GameApi::extendRosterStorage(no, {this, &RosterStoragePopup::processExtend}).send();
    };
    UIConfirmPopup::popup("extendRosterStorageConfirm", {this, extend}, &ctx);
}

void RosterStoragePopup::processExtend(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    // The reply carries both the team and the slots, so the shared team and this list are
    // refreshed together.
    showSlots(RosterStorageSlot::getList(data["slots"]));
    GameContext::getInstance()->updateTeam(std::move(team));
    UIAlertPopup::popup("extendRosterStorageResultPopup");
}

void RosterStoragePopup::onSaveClick() {
    const RosterStorageSlot* slot = getSelected();
    // An empty slot may be saved into as well; its name then serves as the starting memo.
    if (slot && slot->status != Status::EXTENDABLE) askMemo(slot->name, false);
}

void RosterStoragePopup::askMemo(const std::string& memo, bool isLimit) {
    make<RosterStorageSaveConfirm>(
        selectedNo_, memo, Callback<void(const std::string&)>{this, &RosterStoragePopup::onSaveConfirm}, isLimit);
}

void RosterStoragePopup::onSaveConfirm(const std::string& memo) {
    // The number is fixed when the request is sent, so the result names the slot that was saved
    // even if another is selected by then.
    const auto onSaved = [this, no = selectedNo_](const JSONNode& data) {
        showSlots(RosterStorageSlot::getList(data));
        NodeContext ctx = slotContext(no);
        UIAlertPopup::popup("saveRosterStorageResultPopup", &ctx);
    };
    GameApi::saveRosterStorage(selectedNo_, memo, {this, onSaved, &RosterStoragePopup::processError}).send();
}

void RosterStoragePopup::onLoadClick() {
    const auto load = [this] {
        hideTopMost();
        GameApi::loadRosterStorage(selectedNo_,
                                   {this, &RosterStoragePopup::processLoad, &RosterStoragePopup::processError})
            .send();
    };
    NodeContext ctx = slotContext(selectedNo_);
    UIConfirmPopup::popup("loadRosterStorageConfirm", {this, load}, &ctx);
}

// The reply's roster is shown on the page of the category that the popup was opened with.
void RosterStoragePopup::processLoad(const JSONNode& data) {
    openPlace(RosterReplyPlace{data["roster"], category_});
    hide();
    UIAlertPopup::popup("loadRosterStorageResultPopup");
}

// Serves both saving and loading. A roster that cannot be loaded gets an alert, a memo of the
// wrong length is asked for again, and other codes return false.
bool RosterStoragePopup::processError(const std::string& resultCode, const JSONNode& errorParams) {
    if (resultCode == "INVALID_ROSTER") {
        UIAlertPopup::popup("loadRosterStorageFailPopup");
        return true;
    }
    const RosterStorageSlot* slot = getSelected();
    if (resultCode != "INVALID_ROSTER_STORAGE_MEMO_LENGTH" || !slot) return false;
    // Offers the memo from the error reply, so the user can shorten it instead of typing it again;
    // without one, the slot's saved memo is used.
    askMemo(errorParams.has("memo") ? errorParams["memo"].asString() : slot->name, true);
    return true;
}

}  // namespace dugout
