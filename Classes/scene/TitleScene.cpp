/*
 * Builds the start-up and login scene, which also sets up the layout engine on its first run.
 */
#include "scene/TitleScene.h"

#include "controller/CommonController.h"
#include "kiv/action/ActionFactoryProvider.h"
#include "kiv/scene/KivShaderProvider.h"
#include "kiv/ui/NodeFactoryProvider.h"
#include "kiv/ui/UIManager.h"
#include "scene/SceneParts.h"

namespace dugout {

bool TitleScene::init(bool first) {
    if (!KivScene::init()) return false;
    addChild(CommonController::controller());

    UIManager* ui = UIManager::sharedManager();
    // The factories must be ready before the document loads and nodes are built. A later title
    // scene relies on this having run once.
    if (first) {
        NodeFactoryProvider::init();
        ActionFactoryProvider::init();
        KivShaderProvider::init();
        ui->loadSync(kTitleDocument.name, kTitleDocument.file);
    }
    ui->setSceneName(kTitleDocument.name);
    setNextView(ui->getNode(first ? "start" : "veskLogin"));
    addBusyIndicator(this);
    return true;
}

}  // namespace dugout
