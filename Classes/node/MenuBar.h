#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

class MenuItem;
class NodeContext;

// The bar at the bottom of a scene. Each screen chooses its centre buttons and its right button, and the back key
// becomes a press of one of its button ids.
class MenuBar : public Node, public MsgListenerProtocol {
public:
    static constexpr int kSceneTag = 1001;

    static MenuBar* menuBar() { return make<MenuBar>(); }
    bool init();
    // The running scene's, or null.
    static MenuBar* sharedMenuBar();

    // Whether the back key is passed on.
    void showBackButton() { backEnabled_ = true; }
    void hideBackButton() { backEnabled_ = false; }
    // Whether it is passed on as "mbMainBtn" rather than "mbBackBtn".
    void setMainBackButton(bool toMain) { backToMain_ = toMain; }

    void setCenterButtons(const std::string& layout, NodeContext* ctx = nullptr);
    void removeCenterButtons();

    // Builds the child `name` of the definition `parentLayout`. Null, with nothing changed, unless it is a menu item.
    MenuItem* setRightButton(const std::string& parentLayout, const std::string& name, NodeContext* ctx = nullptr);
    void showRightButton(MenuItem* button);
    void removeRightButton();
    MenuItem* getRightButton() const;

    static void slide(Node* node, Vec2 destination, CallFunc done = {});

    void onEnter() override;
    void onExit() override;

private:
    void onBackKey(const Msg& msg);

    Ref<Node> menu_;
    Ref<Node> center_;
    bool backEnabled_ = true;
    bool backToMain_ = false;
};

}  // namespace dugout
