/*
 * Previews the definitions of one layout set: a name picked from a list is built and centred on a
 * preview layer. Fetching runs over the message bus: a button publishes kFetchLayoutSet, the
 * answers reach `onMsg`, and `finish` rebuilds the preview and the list. `reloadAtlases_` carries
 * the choice between the two kinds of fetch from the button to the answer. The layers are found
 * again by tag and stack as preview 0, list 1, buttons 2, indicator 3 and message 4.
 */
#include "kiv/scene/UIScene.h"

#include <fmt/format.h>

#include "AppContext.h"
#include "engine/audio/AudioEngine.h"
#include "engine/node/LayerColor.h"
#include "engine/scene/Director.h"
#include "kiv/layer/Indicator.h"
#include "kiv/layer/TouchLayer.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/node/PriorityMenu.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "kiv/ui/UIManagerController.h"
#include "kiv/util/LabelUtils.h"
#include "kiv/util/SoundPlayerUtils.h"

namespace dugout {
namespace {

constexpr float kLabelSize = 30;
constexpr float kRowHeight = 40;
constexpr uint8_t kListShade = 178;
// The definition list's scroll view, within the list.
constexpr int kScrollTag = 1;

// The layout name "shop" gives "ui_shop.xml".
std::string documentFile(const std::string& layoutName) {
    return "ui_" + layoutName + ".xml";
}

}  // namespace

UIScene::~UIScene() {
    // Matches the subscription in `init`, which lasts for the scene's life and not just while it
    // is on screen.
    MsgManager::getInstance()->unsubscribeAll(this);
}

bool UIScene::init(const std::string& url, const std::string& layoutName, const std::string& suffix) {
    layoutName_ = layoutName;
    UIManager::sharedManager()->setSceneName(layoutName);
    const Size window = Director::sharedDirector()->getWinSize();

    auto* preview = Layer::create();
    addChild(preview, 0, kPreviewTag);
    // Starts hidden. `finish` builds the list again once a fetch is done.
    makeList(false);
    addButtons();
    addChild(UIManagerController::controller(url, suffix));
    addChild(Indicator::node(), 3);
    auto* message = Layer::create();
    message->setContentSize(window);
    message->setVisible(false);
    addChild(message, 4, kMessageTag);

    MsgManager::getInstance()->subscribe(
        {MsgId::kLayoutSetFetched, MsgId::kAtlasProgress, MsgId::kAtlasesLoaded, MsgId::kFetchingFile}, this,
        &UIScene::onMsg);
    // Nothing else runs the bus here.
    scheduleUpdate();
    return true;
}

void UIScene::addButtons() {
    struct Button {
        const char* label;
        float fromRight;
        float y;
        void (UIScene::*action)();
    };
    // Positions count from the window's right edge, so the row stays in that corner at any width.
    // A null action marks BACK, which is bound to `onBackBtnClick` itself.
    static constexpr Button kButtons[] = {
        {"LIST", 640, 40, &UIScene::onListBtnClick},
        {"REWIND", 500, 40, &UIScene::onRewindBtnClick},
        {"REFRESH", 360, 40, &UIScene::onRefreshBtnClick},
        {"RELOAD", 220, 40, &UIScene::onReloadBtnClick},
        {"BACK", 80, 40, nullptr},
        {"TOP", 220, 80, &UIScene::onTopBtnClick},
        {"BOTTOM", 100, 80, &UIScene::onBottomBtnClick},
    };
    const float width = Director::sharedDirector()->getWinSize().width;
    auto* menu = PriorityMenu::create(kMenuPriority, true);
    menu->setAnchorPoint({});
    menu->setPosition({});
    for (const Button& button : kButtons) {
        // The lambda copies the action, because `button` is gone by the time of a press.
        MenuHandler handler = button.action
                                  ? MenuHandler{this, [this, action = button.action](Node*) { (this->*action)(); }}
                                  : MenuHandler{this, &UIScene::onBackBtnClick};
        auto* item = MenuItemLabel::create(LabelUtils::boldLabel(button.label, toPoints(kLabelSize), kWhite), handler);
        item->setName(button.label);
        item->setPosition({width - toPoints(button.fromRight), toPoints(button.y)});
        menu->addChild(item);
    }
    addChild(menu, 2);
}

void UIScene::onEnter() {
    Scene::onEnter();
    AudioEngine::sharedEngine()->pauseBackgroundMusic();
}

void UIScene::onExit() {
    // Music that the player has switched off must not come back when the preview closes.
    if (SoundPlayerUtils::getInstance()->isMusicEnabled()) AudioEngine::sharedEngine()->resumeBackgroundMusic();
    Scene::onExit();
}

void UIScene::update(float) {
    MsgManager::getInstance()->processDelayMsgs();
}

void UIScene::onListBtnClick() {
    if (Node* list = getChildByTag(kListTag)) list->setVisible(!list->isVisible());
}

void UIScene::onRewindBtnClick() {
    // Builds the node afresh from the definitions already held, without a fetch. Before the first
    // pick there is nothing to show.
    if (!currentNode_.empty()) showNode(currentNode_);
}

void UIScene::onRefreshBtnClick() {
    // Atlases stay loaded, so the fetched definitions can be shown as soon as they arrive.
    reloadAtlases_ = false;
    fetch();
}

void UIScene::onReloadBtnClick() {
    reloadAtlases_ = true;
    // The preview is emptied before the atlases are unloaded, so that no node on it still draws
    // from them. `currentNode_` keeps its name, and `finish` shows it again.
    getChildByTag(kPreviewTag)->removeAllChildren();
    // `finish` publishes the matching kBusyEnd.
    MsgManager::getInstance()->publish(Msg(MsgId::kBusyBegin));
    UIManager::sharedManager()->unloadAllTextureAtlases(layoutName_);
    MsgManager::getInstance()->publish(UIManagerMsg(MsgId::kFetchLayoutSet, layoutName_, documentFile(layoutName_)));
}

void UIScene::fetch() {
    MsgManager::getInstance()->publish(Msg(MsgId::kBusyBegin));
    MsgManager::getInstance()->publish(UIManagerMsg(MsgId::kFetchLayoutSet, layoutName_, documentFile(layoutName_)));
}

ClippingScrollNode* UIScene::listScroll() const {
    const Node* list = getChildByTag(kListTag);
    // Null also when the child under that tag is of another type, so callers test the result.
    return list ? dynamic_cast<ClippingScrollNode*>(list->getChildByTag(kScrollTag)) : nullptr;
}

void UIScene::onTopBtnClick() {
    if (ClippingScrollNode* scroll = listScroll()) scroll->reset();
}

void UIScene::onBottomBtnClick() {
    if (ClippingScrollNode* scroll = listScroll()) scroll->setScrollChildBottom();
}

void UIScene::onMsg(const Msg& msg) {
    // The id tells which message type `as` may be asked for: kFetchingFile carries a `StrMsg` and
    // kAtlasProgress a `ProgressMsg`.
    switch (msg.id) {
        case MsgId::kFetchingFile: showMessage("Download : " + msg.as<StrMsg>().str); break;
        case MsgId::kAtlasProgress: {
            const auto& progress = msg.as<ProgressMsg>();
            showMessage(fmt::format("Texture Loading {} / {}", progress.loaded, progress.total));
            break;
        }
        case MsgId::kLayoutSetFetched:
            // After a reload the atlases come next, and kAtlasesLoaded leads to `finish`. After a
            // refresh nothing is left to wait for.
            if (reloadAtlases_) {
                UIManager::sharedManager()->loadTextureAtlases(layoutName_);
            } else {
                finish();
            }
            break;
        case MsgId::kAtlasesLoaded: finish(); break;
        default: break;
    }
}

void UIScene::finish() {
    MsgManager::getInstance()->publish(Msg(MsgId::kBusyEnd));
    hideMessage();
    if (!currentNode_.empty()) showNode(currentNode_);
    // Read before `makeList` removes the old list, so that an open list stays open and a hidden
    // one stays hidden.
    const Node* list = getChildByTag(kListTag);
    makeList(list && list->isVisible());
}

void UIScene::showMessage(const std::string& text) {
    Node* layer = getChildByTag(kMessageTag);
    layer->setVisible(true);
    // Each message replaces the one before, so progress texts do not pile up. An empty text leaves
    // the layer visible but blank.
    layer->removeAllChildren();
    if (text.empty()) return;
    const Size size = layer->getContentSize();
    const Vec2 at{size.width / 2, size.height / 2 - toPoints(100)};
    auto* shadow = LabelUtils::boldLabel(text, toPoints(kLabelSize), kBlack);
    shadow->setPosition(at);
    layer->addChild(shadow);
    auto* label = LabelUtils::boldLabel(text, toPoints(kLabelSize), kWhite);
    // One unit above the black copy and added after it, so the black shows as a thin edge below
    // the white.
    label->setPosition({at.x, at.y + toPoints(1)});
    layer->addChild(label);
}

void UIScene::hideMessage() {
    getChildByTag(kMessageTag)->setVisible(false);
}

void UIScene::makeList(bool visible) {
    // The old list goes first, so that lookups by kListTag find the new one.
    removeChildByTag(kListTag);
    const Size window = Director::sharedDirector()->getWinSize();
    const std::vector<std::string> names = UIManager::sharedManager()->getNames();
    auto* rows = TouchLayer::layer({this, &UIScene::onListItemClick});
    rows->setTouchPriority(kListTouchPriority);
    rows->setContentSize({window.width, 0});
    LabelUtils::fillColumn(rows, names, toPoints(kLabelSize), toPoints(kRowHeight), toPoints(20), kWhite);
    rows->setPosition({0, window.height});

    auto* scroll = ClippingScrollNode::node();
    scroll->setContentSize(window);
    scroll->setTouchPriority(kListScrollPriority);
    scroll->setScrollChild(rows, true);

    auto* list = Layer::create();
    // The shade is added before the scroll view, so it lies behind the names and darkens the
    // preview.
    list->addChild(LayerColor::create(Color4{0, 0, 0, kListShade}, window.width, window.height));
    list->addChild(scroll, 0, kScrollTag);
    list->setVisible(visible);
    addChild(list, 1, kListTag);
}

void UIScene::onListItemClick(Node* sender) {
    // The row's text is the definition's name, so it serves as the key for `showNode`. A sender
    // that is no label is ignored.
    auto* label = dynamic_cast<LabelTTF*>(sender);
    if (!label) return;
    currentNode_ = label->getString();
    showNode(currentNode_);
    getChildByTag(kListTag)->setVisible(false);
}

void UIScene::showNode(const std::string& name) {
    Node* preview = getChildByTag(kPreviewTag);
    // Cleared before the new node is built, so a name that yields no node leaves the preview
    // empty.
    preview->removeAllChildren();
    NodeContext context;
    context.setIsUseTestSet(true);
    // Must run before `getNode`, which reads the context while it builds.
    prepareContext(&context);
    Node* node = UIManager::sharedManager()->getNode(name, &context);
    if (!node) return;
    const Size window = Director::sharedDirector()->getWinSize();
    // While the anchor is ignored, a position places the node's lower left corner. With it
    // respected and set to the middle, a 960 by 640 window puts the node's centre at (480, 320).
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({window.width / 2, window.height / 2});
    preview->addChild(node);
}

}  // namespace dugout
