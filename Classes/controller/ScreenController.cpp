/*
 * Applies what a screen wants of the menu bar when it enters the scene and takes it back when it
 * leaves. The flags and the two optional button sets only record the wish; `onExit` undoes just
 * those that are set, so a new wish needs a step in both methods.
 */
#include "controller/ScreenController.h"

#include "core/GameContext.h"
#include "engine/input/MenuItem.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"
#include "node/MenuBar.h"
#include "popup/QuitConfirm.h"
#include "util/LayoutUtils.h"

namespace dugout {

void ScreenController::onEnter() {
    KivController::onEnter();
    if (quitOnBack_) MsgManager::getInstance()->subscribe(MsgId::kBackKey, this, &ScreenController::confirmQuit);
    MenuBar* bar = MenuBar::sharedMenuBar();
    if (!bar) return;
    if (mainBack_) bar->setMainBackButton(true);
    if (backBlocked_) bar->hideBackButton();
    showButtons();
}

void ScreenController::onExit() {
    GameContext::getInstance()->cancelJob(this);
    if (MenuBar* bar = MenuBar::sharedMenuBar()) {
        if (mainBack_) bar->setMainBackButton(false);
        if (backBlocked_) bar->showBackButton();
        if (center_) bar->removeCenterButtons();
        if (right_) bar->removeRightButton();
    }
    KivController::onExit();
}

void ScreenController::showViewAsync(const std::string& definition, NodeContext ctx) {
    // The build goes on after this call has returned, so the context moves into shared ownership
    // instead of being passed by address.
    UIManager::sharedManager()->getNodeAsync(definition, &KivScene::replaceView,
                                             std::make_shared<NodeContext>(std::move(ctx)));
}

void ScreenController::useCenterButtons(std::string layout, NodeContext ctx) {
    center_ = Buttons{std::move(layout), std::move(ctx)};
    showButtons();
}

void ScreenController::useRightButton(std::string name, NodeContext ctx) {
    right_ = Buttons{std::move(name), std::move(ctx)};
    showButtons();
}

MenuItem* ScreenController::rightButton() const {
    const MenuBar* bar = MenuBar::sharedMenuBar();
    return bar ? bar->getRightButton() : nullptr;
}

void ScreenController::showButtons() {
    // Before the screen is on the scene this does nothing, and the stored buttons wait for
    // `onEnter`. Later calls show them at once.
    MenuBar* bar = isRunning() ? MenuBar::sharedMenuBar() : nullptr;
    if (bar && center_) bar->setCenterButtons(center_->name, &center_->ctx);
    if (bar && right_) bar->setRightButton("qor.menuBarButtons", right_->name, &right_->ctx);
}

void ScreenController::confirmQuit(const Msg&) {
    QuitConfirm::popup();
}

void ScreenController::setText(int tag, const std::string& text) {
    setLabelText(findNode(tag), tag, text);
}

void ScreenController::setNodeVisible(int tag, bool visible) {
    // A tag that the view does not have is passed over.
    if (Node* node = findNode(tag)) node->setVisible(visible);
}

void ScreenController::setButtonEnabled(int tag, bool enabled) {
    if (auto* button = findNode<MenuItem>(tag)) button->setEnabled(enabled);
}

}  // namespace dugout
