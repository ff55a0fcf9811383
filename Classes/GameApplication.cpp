/*
 * Starts the game and carries it through background and foreground. Launch fits the display first,
 * then sets up HTTP, sound and the server client, and runs the title scene last, so the scene
 * finds them ready. The two later handlers mirror each other around the director and the music.
 */
#include "GameApplication.h"

#include "DisplayProfile.h"
#include "api/ApiServer.h"
#include "core/GameContext.h"
#include "engine/audio/AudioEngine.h"
#include "engine/file/FileUtils.h"
#include "engine/render/GraphicsLimits.h"
#include "engine/scene/Director.h"
#include "kiv/http/IOSHttpClient.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/SoundPlayerUtils.h"
#include "scene/TitleScene.h"
#include "util/LocalPushManager.h"

namespace dugout {
namespace {

constexpr float kFrameInterval = 0.025f;
constexpr float kVolume = 0.5f;

void fitToDevice(Viewport& viewport) {
    const DisplayProfile profile({Shell::current().deviceClass(), viewport.getFrameSize(), KivUtils::getModel(),
                                  KivUtils::getTotalMem(), maxTextureSize()});
    AppContext* context = AppContext::sharedContext();
    context->setUIScale(profile.uiScale);
    context->setResType(profile.resType);
    context->setMipmapEnabled(profile.mipmaps);
    viewport.setDesignResolutionSize(profile.designSize);
    // Comes after setResType, which is what fills in the directory name read here.
    FileUtils::setResourceDirectory(context->getResDirName());
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    Director* director = Director::sharedDirector();
    fitToDevice(director->viewport());
    director->setAnimationInterval(kFrameInterval);
    IOSHttpClient::globalInit();
    AudioEngine::sharedEngine()->setBackgroundMusicVolume(kVolume);
    AudioEngine::sharedEngine()->setEffectsVolume(kVolume);
    // Called for its side effect: the first call constructs the client, which starts HTTP and
    // registers the handler for bad data with UIManager.
    ApiServer::getInstance();
    GameContext::getInstance()->setClientVer(GameApi::kClientVersion);
    // The setting is stored as a negative, so the screen is kept on unless "screenOff" reads true.
    if (!KivUserDefault::sharedUserDefault()->getBoolForKey("screenOff")) KivUtils::setKeepScreenOn(true);
    director->runWithScene(TitleScene::scene(true));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director* director = Director::sharedDirector();
    director->stopAnimation();
    director->pause();
    // Effects are stopped for good, while the music is only paused and picks up again on return.
    SoundPlayerUtils::getInstance()->stopEffect();
    AudioEngine::sharedEngine()->pauseBackgroundMusic();
    LocalPushManager::sharedManager()->registerRefillablePushes();
}

void GameApplication::applicationWillEnterForeground() {
    Director* director = Director::sharedDirector();
    director->resume();
    director->startAnimation();
    AudioEngine::sharedEngine()->resumeBackgroundMusic();
    GameContext* game = GameContext::getInstance();
    // Only raises a flag; no request is sent from here. The game can hold it back through
    // isPreventAuthRefresh.
    if (!game->isPreventAuthRefresh()) game->setAuthRefresh(true);
}

}  // namespace dugout
