/*
 * Holds a pause screen over the broadcast: a touch hides it and lifts the engine's pause, while
 * onEnter and onExit mute and unmute the effects as a pair, so sound returns however the popup
 * leaves the scene.
 */
#include "popup/live/LivePausePopup.h"

#include "core/LiveMentEngine.h"
#include "kiv/util/SoundPlayerUtils.h"

namespace dugout {

bool LivePausePopup::init() {
    if (!Popup::init(true)) return false;
    NodeContext ctx;
    ctx.putHandler("touchHandler", {this, &LivePausePopup::onBackBtnClick});
    applyLayout("livePausePopup", &ctx);
    return true;
}

void LivePausePopup::onBackBtnClick(Node* /*sender*/) {
    hide();
    LiveMentEngine::sharedEngine()->setPause(false);
}

void LivePausePopup::onEnter() {
    Popup::onEnter();
    SoundPlayerUtils::getInstance()->setEffectMuted(true);
}

void LivePausePopup::onExit() {
    SoundPlayerUtils::getInstance()->setEffectMuted(false);
    Popup::onExit();
}

}  // namespace dugout
