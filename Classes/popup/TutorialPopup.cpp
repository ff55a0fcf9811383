/*
 * Shows help images, either one page or a set of pages under tabs. In tab mode the layout builds
 * the tab buttons, and the page named by a button's string data is filled into a container beside
 * them. Closing reports to the callback if there is one, otherwise by message if the page has a
 * key.
 */
#include "popup/TutorialPopup.h"

#include "kiv/msg/MsgManager.h"
#include "kiv/node/ToggleButton.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kContainerTag = 20319;
constexpr int kTabTag = 20320;

// A null node, a node without string data and an empty string all come out as an empty string,
// which callers take as "names nothing".
std::string strDataOf(Node* button) {
    const auto* container = dynamic_cast<StrDataContainer*>(button);
    return container ? container->getStrData() : std::string();
}

}  // namespace

TutorialPopup* TutorialPopup::create(Node* sender, bool isTab) {
    const std::string name = strDataOf(sender);
    // Help buttons pass neither key nor callback, so closing such a page reports nothing.
    return name.empty() ? nullptr : create({}, name, false, {}, isTab);
}

bool TutorialPopup::init(const std::string& key, const std::string& nameOrImage, bool showCheckBox, CallFunc onClosed,
                         bool isTab) {
    if (!Popup::init(true, 0, kHighBand | kKept)) return false;
    key_ = key;
    onClosed_ = std::move(onClosed);

    NodeContext ctx;
    // One less than the menu's own priority: with a menu at -200 the scroll area gets -201.
    ctx.putInt("scrollPriority", getPriorityForMenu() - 1);
    ctx.putHandler("okBtnHandler", {this, &TutorialPopup::onBackBtnClick});
    if (showCheckBox) {
        ctx.putInt("showCheckBox", 1);
        ctx.putHandler("checkBtnHandler", {this, &TutorialPopup::onCheckBtnClick});
    }
    if (isTab) {
        ctx.putInt("containerTag", kContainerTag);
        ctx.putInt("tabTag", kTabTag);
        ctx.putStr("tabName", nameOrImage);
        ctx.putHandler("tabHandler", {this, [this](Node* tab) { showPageOf(tab); }});
        applyLayout("qor.tutorialTabPopup", &ctx);
        // Must follow applyLayout, which creates the tabs and the container that this looks up by
        // tag.
        showDefaultPage();
    } else {
        ctx.putStr("filename", nameOrImage);
        applyLayout("qor.tutorialPopup", &ctx);
    }
    return true;
}

void TutorialPopup::showDefaultPage() {
    const Node* tabs = findNode(kTabTag);
    if (!tabs) return;
    for (Node* tab : tabs->getChildren()) {
        // Children that name no page, or whose page can't be built, are passed over; the first one
        // that works ends the search.
        if (showPageOf(tab)) return;
    }
}

bool TutorialPopup::showPageOf(Node* tab) {
    const std::string page = strDataOf(tab);
    if (page.empty()) return false;
    NodeContext ctx;
    ctx.putInt("scrollPriority", getPriorityForMenu() - 1);
    ctx.putStr("filename", page);
    return fillContainer(findNode(kContainerTag), "qor.tutorialTabPopup_content", &ctx) != nullptr;
}

void TutorialPopup::onCheckBtnClick(Node* sender) {
    if (const auto* box = dynamic_cast<ToggleButton*>(sender)) checked_ = box->isOn();
}

void TutorialPopup::onBackBtnClick(Node* /*sender*/) {
    hide();
    if (onClosed_) {
        onClosed_();
    } else if (!key_.empty()) {
        // checked_ starts as true, so a page without a check box, or with one left untouched,
        // reports true.
        MsgManager::getInstance()->publishDelayMsg(TutorialMsg(key_, checked_));
    }
}

}  // namespace dugout
