/*
 * Runs the bar at the bottom of a scene: a container for the centre buttons, a menu holding one
 * tagged right button, and the handling of the back key. Screens reach the bar through the running
 * scene and swap its buttons as they need. The back key is not acted on here but published as a
 * button click, so a screen handles it like a press.
 */
#include "node/MenuBar.h"

#include "engine/action/Actions.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Director.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/AssertionBox.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {
namespace {

constexpr int kMenuTag = 20011;
constexpr int kBackBtnTag = 20012;
constexpr int kCenterContainerTag = 20013;
constexpr int kRightButtonTag = 20015;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

bool MenuBar::init() {
    NodeContext ctx;
    // The visible way back belongs to each screen's layout.
    ctx.putInt("existBackBtn", 0);
    ctx.putInt("menuTag", kMenuTag);
    ctx.putInt("backBtnTag", kBackBtnTag);
    ctx.putInt("centerContainerTag", kCenterContainerTag);
    UIManager::sharedManager()->apply(this, "qor.menuBar", &ctx);
    // Either node may be missing from the layout, so the other methods check for null before using
    // them.
    menu_ = NodeUtils::findNodeByTag(this, kMenuTag);
    center_ = NodeUtils::findNodeByTag(this, kCenterContainerTag);
    return true;
}

MenuBar* MenuBar::sharedMenuBar() {
    const Scene* scene = Director::sharedDirector()->getRunningScene();
    // The bar is found only if it was added directly to the scene under kSceneTag.
    return scene ? dynamic_cast<MenuBar*>(scene->getChildByTag(kSceneTag)) : nullptr;
}

void MenuBar::setCenterButtons(const std::string& layout, NodeContext* ctx) {
    Node* buttons = UIManager::sharedManager()->getNode(layout, ctx);
    // The new buttons are built before the old ones are removed, so a layout that fails leaves the
    // old ones in place.
    if (!buttons || !center_) return;
    center_->removeAllChildren();
    buttons->setAnchorPoint({0, 0});
    buttons->setPosition({0, 0});
    center_->addChild(buttons);
}

void MenuBar::removeCenterButtons() {
    if (center_) center_->removeAllChildren();
}

MenuItem* MenuBar::setRightButton(const std::string& parentLayout, const std::string& name, NodeContext* ctx) {
    Node* node = UIManager::sharedManager()->getNodeFromParent(parentLayout, name, ctx);
    if (!node) assertionBox();
    auto* button = dynamic_cast<MenuItem*>(node);
    if (!button) return nullptr;
    // The old button must go before the new one is added, since both use the same tag and removal
    // goes by tag.
    removeRightButton();
    showRightButton(button);
    return button;
}

void MenuBar::showRightButton(MenuItem* button) {
    // Anchored at its bottom right corner on the screen's right edge: a button 120 wide on a
    // screen 640 wide covers 520 to 640.
    button->setAnchorPoint({1, 0});
    button->setPosition({winSize().width, 0});
    if (menu_) menu_->addChild(button, 0, kRightButtonTag);
}

void MenuBar::removeRightButton() {
    if (menu_) menu_->removeChildByTag(kRightButtonTag);
}

MenuItem* MenuBar::getRightButton() const {
    return menu_ ? dynamic_cast<MenuItem*>(menu_->getChildByTag(kRightButtonTag)) : nullptr;
}

void MenuBar::slide(Node* node, Vec2 destination, CallFunc done) {
    // The move starts fast and slows towards the end, and `done` runs after it has arrived.
    node->runAction(Sequence::create({Ease::create(MoveTo::create(kSlideSeconds, destination), Curve::ExponentialOut),
                                      Call::create(std::move(done))}));
}

void MenuBar::onEnter() {
    Node::onEnter();
    MsgManager::getInstance()->subscribe(MsgId::kBackKey, this, &MenuBar::onBackKey);
}

void MenuBar::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Node::onExit();
}

void MenuBar::onBackKey(const Msg&) {
    // A hidden bar ignores the key even when the back button is enabled.
    if (!isVisible() || !backEnabled_) return;
    MsgManager::getInstance()->publish(StrMsg(MsgId::kButtonClick, backToMain_ ? "mbMainBtn" : "mbBackBtn"));
}

}  // namespace dugout
