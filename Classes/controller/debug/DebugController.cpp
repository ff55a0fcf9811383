/*
 * Runs a screen whose buttons each do one small job through handlers that init puts into the
 * view's context. The two ways in are changeView and the registered place, which calls it. The
 * preview buttons share one path: preview builds a scene from the manager URL and a layout name
 * and replaces the running scene with it.
 */
#include "controller/debug/DebugController.h"

#include "engine/scene/Director.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/ui/NodeContext.h"
#include "scene/MainScene.h"
#include "scene/UISceneForQOR.h"
#include "shell/Shell.h"
#include "util/Places.h"

namespace dugout {
namespace {

const ControllerRegister<DebugController> kRegister("DebugController");
const PlaceRegister<DebugPlace> kPlace([](const DebugPlace&) { DebugController::changeView(); });

}  // namespace

void DebugController::changeView() {
    showViewAsync("debug");
}

std::string DebugController::getManagerUrl() {
    std::string server = KivUserDefault::sharedUserDefault()->getStringForKey(kLayoutServerKey);
    // The stored address wins; an empty one falls back to the shell's server, so a server S yields
    // S/uimng/manager.
    if (server.empty()) server = Shell::current().serverUrl();
    return server + "/uimng/manager";
}

bool DebugController::init(NodeContext* ctx) {
    ctx->putHandler("fpsBtnHandler", MenuHandler([](Node*) {
                        Director* director = Director::sharedDirector();
                        director->setDisplayStats(!director->isDisplayStats());
                    }));
    ctx->putHandler("resetBtnHandler", MenuHandler([](Node*) { KivUserDefault::sharedUserDefault()->clear(); }));
    ctx->putHandler("qorBtnHandler", MenuHandler([](Node*) { preview("qor"); }));
    ctx->putHandler("qorLiveBtnHandler", MenuHandler([](Node*) { preview("qorLive"); }));
    ctx->putHandler("qorTitleBtnHandler", MenuHandler([](Node*) { preview("qorTitle"); }));
    ctx->putHandler("qorRegBtnHandler", MenuHandler([](Node*) { preview("qorRegister"); }));
    useMainBack();
    return true;
}

void DebugController::preview(const std::string& layoutName) {
    // Without a scene the current one stays on display.
    if (UISceneForQOR* scene = UISceneForQOR::scene(getManagerUrl(), layoutName, "_v2")) {
        Director::sharedDirector()->replaceScene(scene);
    }
}

}  // namespace dugout
