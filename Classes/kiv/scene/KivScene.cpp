/*
 * Keeps the current view as a tagged child and swaps it at the start of a drawing pass.
 * `replaceView` just stores the view in `nextView_`, and `visit` takes it out and hands it to
 * `setView`. A second request before that pass replaces the first, whose view is then never shown.
 */
#include "kiv/scene/KivScene.h"

#include "AppContext.h"
#include "engine/scene/Director.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/node/PriorityMenu.h"
#include "kiv/util/LabelUtils.h"

namespace dugout {

bool KivScene::init() {
    if (AppContext::sharedContext()->isVirtualBackBtnEnabled()) showVirtualBackBtn();
    return true;
}

KivScene* KivScene::running() {
    return dynamic_cast<KivScene*>(Director::sharedDirector()->getRunningScene());
}

void KivScene::replaceView(Node* view) {
    if (KivScene* scene = running()) scene->setNextView(view);
}

bool KivScene::hasPendingView() {
    return running() && running()->getNextView();
}

void KivScene::setView(Node* view) {
    removeChildByTag(kViewTag);
    // A null view leaves the scene without one.
    if (view) addChild(view, 0, kViewTag);
    Director::sharedDirector()->touches().screenChanged();
    // Published last, so listeners already find the new view through `getCurrentView`.
    MsgManager::getInstance()->publish(MsgId::kViewChanged);
}

void KivScene::visit() {
    // Taken out first: the new view may ask for yet another one as soon as it hears of the swap.
    if (Ref<Node> view = std::exchange(nextView_, nullptr)) setView(view);
    Scene::visit();
}

void KivScene::showVirtualBackBtn() {
    // Below the -1000 of `DimmedLayer`, so the button gets touches even then; the z-order likewise
    // puts it above the popup layer's 100.
    constexpr int kTouchPriority = -1128;
    constexpr int kZOrder = 1110;

    auto* item = MenuItemLabel::create(LabelUtils::boldLabel("Back", toPoints(30), kWhite),
                                       {this, &KivScene::onVirtualBackBtnClick});
    item->setName("virtualBackBtn");
    item->setPosition({toPoints(40), toPoints(100)});

    auto* menu = PriorityMenu::create(kTouchPriority, true);
    menu->setAnchorPoint({});
    menu->setPosition({});
    menu->addChild(item);
    addChild(menu, kZOrder);
}

void KivScene::onVirtualBackBtnClick() {
    MsgManager::getInstance()->publish(MsgId::kVirtualBackBtn);
}

}  // namespace dugout
