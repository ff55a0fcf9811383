/*
 * Builds the scene that keeps one view with the status bar, menu bar and busy indicator around it,
 * and can replace the running scene with itself.
 */
#include "scene/MainScene.h"

#include "controller/CommonController.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "kiv/ui/UIManager.h"
#include "node/StatusBar.h"
#include "scene/SceneParts.h"

namespace dugout {

bool MainScene::init(Node* view) {
    if (!KivScene::init()) return false;
    addChild(CommonController::controller(true));
    setNextView(view ? view : UIManager::sharedManager()->getNode("mainLayer"));
    if (StatusBar* statusBar = StatusBar::create()) {
        statusBar->setPosition({0, winSize().height});
        addChild(statusBar, kStatusBarZ, StatusBar::kSceneTag);
    }
    addMenuBar(this);
    addBusyIndicator(this);
    return true;
}

void MainScene::open() {
    // Must come before scene(), whose init builds mainLayer from the layouts current at that
    // moment.
    UIManager::sharedManager()->setSceneName(kMainDocument.name);
    Director::sharedDirector()->replaceScene(scene());
}

void MainScene::onEnter() {
    KivScene::onEnter();
    // Repeated on every entry, to drop cached textures no longer in use.
    TextureCache::sharedTextureCache()->removeUnusedTextures();
}

}  // namespace dugout
