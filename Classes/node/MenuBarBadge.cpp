/*
 * Shows one count from the game context in a bubble and rebuilds it when a message names its key.
 * Data goes from the static setter into the context, and from there back into each bubble on stage
 * that has the same key.
 */
#include "node/MenuBarBadge.h"

#include "core/GameContext.h"
#include "kiv/ui/UIManager.h"

namespace dugout {
namespace {

const FactoryRegister kRegister("menuBarBadge",
                                [](NodeArgs& args) -> Node* { return MenuBarBadge::create(args.getString("key")); });

}  // namespace

bool MenuBarBadge::init(std::string key) {
    if (key.empty()) return false;
    key_ = std::move(key);
    refresh(false);
    return true;
}

void MenuBarBadge::setNumber(const std::string& key, int number) {
    GameContext::getInstance()->setBadgeNumber(key, number);
    // Published after the number is stored, because the message carries just the key and the
    // listeners read the number back from the context.
    MsgManager::getInstance()->publish(StrMsg(MsgId::kBadgeChanged, key));
}

void MenuBarBadge::refresh(bool keepPosition) {
    const Vec2 position = getPosition();
    const Vec2 anchor = getAnchorPoint();
    const int number = GameContext::getInstance()->getBadgeNumber(key_);
    NodeContext ctx;
    ctx.putIntAsStr("number", number);
    removeAllChildren();
    UIManager::sharedManager()->apply(this, "qor.menuBarBadge", &ctx);
    setVisible(number > 0);
    // `init` passes false and takes the position that results from the layout. A live update
    // passes true, so that the bubble stays where it was put.
    if (!keepPosition) return;
    setPosition(position);
    setAnchorPoint(anchor);
}

void MenuBarBadge::onEnter() {
    Node::onEnter();
    MsgManager::getInstance()->subscribe(MsgId::kBadgeChanged, this, &MenuBarBadge::onBadgeChanged);
}

void MenuBarBadge::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Node::onExit();
}

void MenuBarBadge::onBadgeChanged(const Msg& msg) {
    if (msg.as<StrMsg>().str == key_) refresh(true);
}

}  // namespace dugout
