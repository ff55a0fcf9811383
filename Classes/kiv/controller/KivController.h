#pragma once

#include <map>
#include <string>

#include "kiv/msg/MsgManager.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {

// Base of every screen's controller: an invisible node that the screen's layout creates by class name.
class KivController : public Node, public MsgListenerProtocol {
public:
    // Runs during the build, so the elements after the controller's can read what it puts into `ctx`, and they do not
    // exist yet. False drops the controller.
    virtual bool init(NodeContext* /*ctx*/) { return true; }
    // Routes button ids and the view swap. Overrides call the base.
    virtual void onMsg(const Msg& msg);
    // The view is whole and on screen.
    virtual void onViewChanged() {}

    void onEnter() override;
    // Ends all of the controller's subscriptions.
    void onExit() override;

    // What the button with this `btnId` calls. The sender is null, so a member may as well take no argument.
    void putBtnHandler(const std::string& id, MenuHandler handler);
    template <class Self, class... Args>
    void putBtnHandler(const std::string& id, void (Self::*handler)(Args...)) {
        putBtnHandler(id, {static_cast<Self*>(this), handler});
    }

    // Has `onMsg` receive these messages too whenever the controller is on the scene. Call it from `init`.
    void listenTo(const std::vector<int>& ids);

    // Both take effect when the scene is next drawn.
    static void replaceView(Node* view);
    static void showView(const std::string& definition, NodeContext* ctx = nullptr);

    // Searches the whole view, or all popups for a controller inside one.
    Node* findNodeByTag(int tag) { return findNode(tag); }
    template <class T = Node>
    T* findNode(int tag) {
        return NodeUtils::findNode<T>(viewRoot(), tag);
    }

private:
    Node* viewRoot();

    std::map<std::string, MenuHandler> btnHandlers_;
    std::vector<int> msgIds_{MsgId::kButtonClick, MsgId::kViewChanged};
};

class ControllerFactory {
public:
    using Creator = KivController* (*)();

    static std::map<std::string, Creator>& getMap();
};

// Lets layouts name a controller class, from a static object in its source file:
//     const ControllerRegister<ShopController> kRegister("ShopController");
template <class T>
class ControllerRegister {
public:
    explicit ControllerRegister(const char* className) { ControllerFactory::getMap().emplace(className, &createT); }

private:
    static KivController* createT() { return construct<T>(); }
};

}  // namespace dugout
