/*
 * Connects a controller to the message hub only while it is on the scene. Entering subscribes it
 * to the ids gathered so far and leaving drops them, so a controller that returns subscribes again
 * from the stored list. Messages arrive in `onMsg`, which turns a button click into a call of the
 * handler stored under that button's id.
 */
#include "kiv/controller/KivController.h"

#include "engine/scene/Director.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"

namespace dugout {

void KivController::onEnter() {
    Node::onEnter();
    MsgManager::getInstance()->subscribe(msgIds_, this, &KivController::onMsg);
}

void KivController::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Node::onExit();
}

void KivController::listenTo(const std::vector<int>& ids) {
    msgIds_.insert(msgIds_.end(), ids.begin(), ids.end());
    // Off the scene it is enough to store the ids, because `onEnter` subscribes the whole list.
    if (isRunning()) MsgManager::getInstance()->subscribe(ids, this, &KivController::onMsg);
}

void KivController::onMsg(const Msg& msg) {
    if (msg.id == MsgId::kViewChanged) {
        onViewChanged();
    } else if (msg.id == MsgId::kButtonClick) {
        auto handler = btnHandlers_.find(msg.as<StrMsg>().str);
        if (handler != btnHandlers_.end()) handler->second(static_cast<Node*>(msg.data));
    }
}

void KivController::putBtnHandler(const std::string& id, MenuHandler handler) {
    btnHandlers_[id] = std::move(handler);
}

void KivController::replaceView(Node* view) {
    KivScene::replaceView(view);
}

void KivController::showView(const std::string& definition, NodeContext* ctx) {
    replaceView(UIManager::sharedManager()->getNode(definition, ctx));
}

Node* KivController::viewRoot() {
    const Node* scene = Director::sharedDirector()->getRunningScene();
    // Stops below the running scene: with scene, view, panel and controller nested in that order,
    // the result is the view.
    Node* root = this;
    while (root->getParent() && root->getParent() != scene) root = root->getParent();
    return root;
}

std::map<std::string, ControllerFactory::Creator>& ControllerFactory::getMap() {
    // Made on first use, because registrars in other source files may run before this file's own
    // statics are set up.
    static auto* map = new std::map<std::string, Creator>;
    return *map;
}

}  // namespace dugout
