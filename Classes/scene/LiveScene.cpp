#include "scene/LiveScene.h"

#include "AppContext.h"
#include "controller/CommonController.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "kiv/layer/Indicator.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "model/live/GameResult.h"
#include "node/StatusBar.h"
#include "node/WidgetSupport.h"

namespace dugout {
namespace {

constexpr int kStatusBarZOrder = 10;
constexpr int kIndicatorZOrder = 1000;

// The photos of those who play, decoded while the loading screen still shows, rather than as each comes to bat or to
// the mound.
std::vector<Ref<Texture>> loadPhotos(const GameResult& result) {
    std::vector<Ref<Texture>> photos;
    for (const GameResultTeamSet* side : {&result.home, &result.away}) {
        for (const auto& [id, player] : side->players) {
            if (!player || !isDownloaded(player->imgPath)) continue;
            const std::string path = AppContext::sharedContext()->getFullResPath(player->imgPath);
            Texture* photo = TextureCache::sharedTextureCache()->addImage(path);
            if (!photo) continue;
            // Drawn small, as the photos of the field are.
            photo->generateMipmap();
            photo->decodeAhead();
            photos.emplace_back(photo);
        }
    }
    return photos;
}

}  // namespace

bool LiveScene::init(std::shared_ptr<GameResult> gameResult) {
    if (gameResult) photos_ = loadPhotos(*gameResult);
    NodeContext ctx;
    ctx.putPtr("gameResult", &gameResult);
    return initWithView("liveRoster", ctx);
}

bool LiveScene::init(std::shared_ptr<TacticInfo> tacticInfo) {
    NodeContext ctx;
    ctx.putPtr("tacticInfo", &tacticInfo);
    return initWithView("keyPlayerSelect", ctx);
}

bool LiveScene::initWithView(const std::string& definition, NodeContext& ctx) {
    if (!KivScene::init()) return false;
    addChild(CommonController::controller());
    UIManager::sharedManager()->setSceneName(kDocument);

    // It waits above the window until the rewards are paid. It only shows them: its shortcuts lead to screens of the
    // main scene, which a game leaves only through its box score.
    StatusBar* statusBar = StatusBar::create();
    statusBar->setEnabled(false);
    statusBar->setPosition({0, winSize().height + statusBar->getHeight()});
    statusBar->setVisible(false);
    addChild(statusBar, kStatusBarZOrder, StatusBar::kSceneTag);
    addChild(Indicator::node(), kIndicatorZOrder, kBusyIndicatorTag);

    setNextView(UIManager::sharedManager()->getNode(definition, &ctx));
    return true;
}

void LiveScene::onExit() {
    UIManager::sharedManager()->unloadAllTextureAtlases(kDocument);
    KivScene::onExit();
}

}  // namespace dugout
