/*
 * Drives the reveal of a scouted player and the option dialogs for a scouting report. The effect
 * popup plays its layout, rebuilds itself for a transform pass if one is due, and announces
 * progress by messages. The first option popup treats each menu as a radio group and keeps a
 * choice per menu. The second edits a copy of the report's options, prices it after each change,
 * and writes it back to the report only on OK.
 */
#include "popup/market/ScoutReportPopups.h"

#include "kiv/msg/MsgManager.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "model/market/ScoutingReport.h"
#include "node/market/ScoutingReportSlot.h"
#include "util/LayoutUtils.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

constexpr int kEffectContainerTag = 20128;
constexpr int kPaidInfoTag = 20267;
constexpr int kFreeInfoTag = 20268;
constexpr int kSaleInfoTag = 20269;
constexpr int kCashLabelTag = 20270;
constexpr int kSaleCashLabelTag = 20271;
constexpr int kOptTeamMenuTag = 20272;
constexpr int kOptCategoryMenuTag = 20273;
constexpr int kOptYearMenuTag = 20274;
constexpr int kOptCostBtnTag = 20275;
constexpr int kOptCostMenuTag = 20276;
// The menus searched by toggles(); the cost button is not among them and is looked up by its own
// tag.
constexpr int kOptionMenuTags[] = {kOptTeamMenuTag, kOptCategoryMenuTag, kOptYearMenuTag};

// Walks the tree depth first, parent before children, and appends to found without clearing it, so
// several menus can be gathered into one list. A null root adds nothing, which lets callers pass a
// findNode result unchecked.
void collectToggles(Node* root, std::vector<ExtToggleButton*>& found) {
    if (!root) return;
    if (auto* toggle = dynamic_cast<ExtToggleButton*>(root)) found.push_back(toggle);
    for (Node* child : root->getChildren()) collectToggles(child, found);
}

}  // namespace

bool ScoutReportSlotEffectPopup::init(int index, const SrPlayer* srPlayer) {
    // The null test comes first because build dereferences the player. Only the pointer is kept,
    // so the player must outlive the popup.
    if (!srPlayer || !Popup::init(false, 0, 0)) return false;
    index_ = index;
    srPlayer_ = srPlayer;
    build();
    return true;
}

bool ScoutReportSlotEffectPopup::isNormal() const {
    return srPlayer_->player->isNormalType();
}

bool ScoutReportSlotEffectPopup::isTransformed() const {
    return srPlayer_->player->playerType != PlayerType::NORMAL;
}

void ScoutReportSlotEffectPopup::build() {
    // build runs again for the transform pass, so the contents of the first pass have to go before
    // the layout is applied anew.
    removeContents();
    NodeContext ctx;
    ctx.putInt("slotContainerTag", kEffectContainerTag);
    ctx.putBool("isSpecial", !isNormal());
    applyLayout("scoutReportSlotEffectPopup", &ctx);
    // Placeholders put the revealed slot where it will stand in the list.
    NodeList nodes;
    // An index of 2 puts two empty nodes ahead and the revealed slot third; an index of 0 needs
    // none.
    for (int i = 0; i < index_; ++i)
        nodes.push_back(UIManager::sharedManager()->getNode("scoutReportSlotEffect_empty"));
    NodeContext effect;
    putScoutedPlayer(effect, *srPlayer_->player);
    effect.putCallFunc("proceedCall", {this, &ScoutReportSlotEffectPopup::proceed});
    effect.putCallFunc("finishedCall", {this, &ScoutReportSlotEffectPopup::onFinished});
    // The transform phase takes precedence over the player's type, which decides only in the first
    // pass.
    const char* layout = transformPhase_ ? "scoutReportSlotEffect_transform"
                         : isNormal()    ? "scoutReportSlotEffect_normal"
                                         : "scoutReportSlotEffect_special";
    nodes.push_back(UIManager::sharedManager()->getNode(layout, &effect));
    setRows(findNode(kEffectContainerTag), nodes);
}

void ScoutReportSlotEffectPopup::proceed() {
    // An earlier pass stays silent here, so listeners get this message for the last pass alone.
    if (isLastPass()) MsgManager::getInstance()->publish(Msg(MsgId::kScoutEffectProceed));
}

void ScoutReportSlotEffectPopup::onFinished() {
    if (isLastPass()) {
        // The popup is hidden from view before listeners are told, and it is not closed here.
        setVisible(false);
        MsgManager::getInstance()->publish(Msg(MsgId::kScoutEffectFinished));
        return;
    }
    // The flag must be set before build, which reads it to choose the layout.
    transformPhase_ = true;
    build();
}

bool ScoutReportOptionPopup::init(std::shared_ptr<ScoutingReport> report) {
    if (!report || !Popup::init(true, 0, kCloseOnBack)) return false;
    report_ = std::move(report);
    NodeContext ctx;
    ctx.putInt("paidInfoTag", kPaidInfoTag);
    ctx.putInt("freeInfoTag", kFreeInfoTag);
    ctx.putInt("cashLabelTag", kCashLabelTag);
    ctx.putInt("optTeamMenuTag", kOptTeamMenuTag);
    ctx.putInt("optCategoryMenuTag", kOptCategoryMenuTag);
    ctx.putInt("optCostMenuTag", kOptCostMenuTag);
    // Makes the handler for one menu. The reference it captures is to a member of this popup, so
    // the click updates that member directly.
    const auto radio = [this](int menuTag, int& choice) {
        return MenuHandler(this, [this, menuTag, &choice](Node* sender) {
            // Button tags start at 1 and choices at 0: the button tagged 3 stores choice 2, and
            // select turns on the toggle tagged 3 again.
            choice = sender->getTag() - 1;
            select(menuTag, choice);
        });
    };
    ctx.putHandler("optTeamBtnHandler", radio(kOptTeamMenuTag, teamChoice_));
    ctx.putHandler("optCategoryBtnHandler", radio(kOptCategoryMenuTag, categoryChoice_));
    ctx.putHandler("optCostBtnHandler", radio(kOptCostMenuTag, costChoice_));
    ctx.putHandler("okBtnHandler", {this, &ScoutReportOptionPopup::onCloseClick});
    ctx.putHandler("cancelBtnHandler", {this, &ScoutReportOptionPopup::onCloseClick});
    applyLayout("scoutReportOptionPopup", &ctx);
    // The toggles exist only after the layout is applied, so the starting choices are shown last.
    select(kOptTeamMenuTag, teamChoice_);
    select(kOptCategoryMenuTag, categoryChoice_);
    select(kOptCostMenuTag, costChoice_);
    return true;
}

void ScoutReportOptionPopup::select(int menuTag, int choice) {
    std::vector<ExtToggleButton*> found;
    collectToggles(findNode(menuTag), found);
    // Every toggle in the menu is set, not just the old and new one, so exactly the matching tag
    // is on whatever state the click left behind.
    for (ExtToggleButton* toggle : found) toggle->setOn(toggle->getTag() == choice + 1);
}

bool ScoutReportOptionPopupV2::init(std::shared_ptr<ScoutingReport> report) {
    if (!report || !Popup::init(true, 0, kCloseOnBack)) return false;
    report_ = std::move(report);
    // Edits go to this copy, so closing without OK leaves the report's own options as they were.
    option_ = std::make_shared<SrOption>(*report_->option);
    NodeContext ctx;
    ctx.putInt("paidInfoTag", kPaidInfoTag);
    ctx.putInt("freeInfoTag", kFreeInfoTag);
    ctx.putInt("saleInfoTag", kSaleInfoTag);
    ctx.putInt("cashLabelTag", kCashLabelTag);
    ctx.putInt("saleCashLabelTag", kSaleCashLabelTag);
    ctx.putInt("optTeamMenuTag", kOptTeamMenuTag);
    ctx.putInt("optCategoryMenuTag", kOptCategoryMenuTag);
    ctx.putInt("optYearMenuTag", kOptYearMenuTag);
    ctx.putInt("optCostBtnTag", kOptCostBtnTag);
    for (const char* key : {"optTeamBtnHandler", "optCategoryBtnHandler", "optYearBtnHandler", "optCostBtnHandler"}) {
        ctx.putHandler(key, {this, &ScoutReportOptionPopupV2::onToggle});
    }
    ctx.putHandler("resetBtnHandler", {this, &ScoutReportOptionPopupV2::onResetBtnClick});
    ctx.putHandler("okBtnHandler", {this, &ScoutReportOptionPopupV2::onOkBtnClick});
    ctx.putHandler("cancelBtnHandler", {this, &ScoutReportOptionPopupV2::onCloseClick});
    applyLayout("scoutReportOptionPopup_v2", &ctx);
    showOptions();
    return true;
}

std::vector<ExtToggleButton*> ScoutReportOptionPopupV2::toggles() const {
    std::vector<ExtToggleButton*> found;
    // The cast is there for the findNode lookup; nothing in the popup is changed by this method.
    auto* self = const_cast<ScoutReportOptionPopupV2*>(this);
    for (const int tag : kOptionMenuTags) collectToggles(self->findNode(tag), found);
    if (auto* cost = dynamic_cast<ExtToggleButton*>(self->findNode(kOptCostBtnTag))) found.push_back(cost);
    return found;
}

void ScoutReportOptionPopupV2::showOptions() {
    for (ExtToggleButton* toggle : toggles()) {
        // The toggle's string data is the option's key, and a value of 1 means on. Disabled
        // toggles keep the state the layout gave them.
        if (toggle->isEnabled()) toggle->setOn(option_->getOption(toggle->getStrData()) == 1);
    }
    updatePrice();
}

void ScoutReportOptionPopupV2::updatePrice() {
    // A refresh is free only with a ticket left and no paid option chosen. With three tickets the
    // free notice shows, but choosing one paid option brings up the price.
    const bool paid = option_->hasPaidOption() || report_->refreshTicketCnt == 0;
    const std::string price = std::to_string(report_->getRefreshCash(*option_, false));
    if (Node* node = findNode(kPaidInfoTag)) {
        node->setVisible(paid && !report_->sale);
        setLabelText(node, kCashLabelTag, price);
    }
    if (Node* node = findNode(kSaleInfoTag)) {
        node->setVisible(paid && report_->sale);
        // During a sale the regular price stands beside the reduced one. The cash label's tag is
        // used under both the paid and the sale node, so the text is set through the parent node.
        setLabelText(node, kCashLabelTag, price);
        setLabelText(node, kSaleCashLabelTag, std::to_string(report_->getRefreshCash(*option_, true)));
    }
    if (Node* node = findNode(kFreeInfoTag)) node->setVisible(!paid);
}

void ScoutReportOptionPopupV2::onToggle(Node* sender) {
    auto* toggle = dynamic_cast<ExtToggleButton*>(sender);
    if (!toggle) return;
    // The toggle already shows its new state here. If the option refuses the value, the toggle is
    // turned back and the price needs no update.
    if (!option_->setOption(toggle->getStrData(), toggle->isOn() ? 1 : 0)) {
        toggle->setOn(!toggle->isOn());
        return;
    }
    updatePrice();
}

void ScoutReportOptionPopupV2::onResetBtnClick() {
    option_->reset();
    // The reset changes only the data, so the toggles and the price have to be drawn again from
    // it.
    showOptions();
}

void ScoutReportOptionPopupV2::onOkBtnClick() {
    *report_->option = *option_;
    // The options are copied into the report before it is saved, so the saved report holds the new
    // choice.
    report_->save();
    // This local pointer keeps the report alive across hide, whatever becomes of the popup's own
    // member.
    const auto report = report_;
    hide();
    openPlace(ScoutingReportPlace{report});
}

}  // namespace dugout
