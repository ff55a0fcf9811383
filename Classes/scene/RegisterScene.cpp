/*
 * Runs the founding of a team with a layout document of its own, loaded in init and its atlases
 * released in onExit.
 */
#include "scene/RegisterScene.h"

#include "controller/CommonController.h"
#include "kiv/ui/UIManager.h"
#include "scene/SceneParts.h"

namespace dugout {

bool RegisterScene::init(const RealTeamList& realTeams, const std::string& startTeamCode) {
    if (!KivScene::init()) return false;
    addChild(CommonController::controller());

    UIManager* ui = UIManager::sharedManager();
    // Loaded and made current before getNode looks up teamSelect.
    ui->loadSync(kRegisterDocument.name, kRegisterDocument.file);
    ui->setSceneName(kRegisterDocument.name);
    NodeContext ctx;
    // Only the address goes in, so the caller's list must outlive the getNode call.
    ctx.putPtr("realTeams", &realTeams);
    ctx.putStr("startTeamCode", startTeamCode);
    setNextView(ui->getNode("teamSelect", &ctx));

    addMenuBar(this);
    addBusyIndicator(this);
    return true;
}

void RegisterScene::onExit() {
    UIManager::sharedManager()->unloadAllTextureAtlases(kRegisterDocument.name);
    KivScene::onExit();
}

}  // namespace dugout
