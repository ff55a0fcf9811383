/*
 * Builds the settings screen from on/off switches, the account details and a few buttons.
 * putSwitch wires each switch; music, effect and vibration pass their clicks straight to the
 * players. The others go through putDeferred, which records a click in deferred_, and onOkBtnClick
 * later applies the entries that changed. Leaving in another way drops those changes, since
 * nothing else applies them.
 */
#include "popup/main/SettingPopup.h"

#include "core/GameContext.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/SoundPlayerUtils.h"
#include "kiv/util/VibrationPlayerUtils.h"
#include "kiv/util/Zvt.h"
#include "util/LocalPushManager.h"
#include "util/Places.h"

namespace dugout {
namespace {

// A switch is two buttons with one handler.
constexpr int kOnBtnTag = 2;

bool stored(const char* key) {
    return KivUserDefault::sharedUserDefault()->getBoolForKey(key);
}

void store(const char* key, bool value) {
    KivUserDefault::sharedUserDefault()->setBoolForKey(key, value);
}

// Builds the layout's keys from the name: music that is on sets musicOnSelected and registers
// musicBtnHandler. The suffix is a parameter because the push switches use keys such as
// energyPushHandler.
void putSwitch(NodeContext& ctx, const std::string& name, const char* handlerSuffix, bool on,
               std::function<void(bool on)> onClick) {
    ctx.putBool(name + (on ? "OnSelected" : "OffSelected"), true);
    ctx.putHandler(name + handlerSuffix, MenuHandler::unbound([onClick = std::move(onClick)](Node* sender) {
                       // The pressed button tells the new state: tag 2 means on, any other tag
                       // means off.
                       onClick(sender->getTag() == kOnBtnTag);
                   }));
}

void putFeedbackSwitches(NodeContext& ctx) {
    SoundPlayerUtils* sound = SoundPlayerUtils::getInstance();
    VibrationPlayerUtils* vibration = VibrationPlayerUtils::getInstance();
    putSwitch(ctx, "music", "BtnHandler", sound->isMusicEnabled(), [=](bool on) { sound->setMusicEnabled(on); });
    putSwitch(ctx, "effect", "BtnHandler", sound->isEffectEnabled(), [=](bool on) { sound->setEffectEnabled(on); });
    putSwitch(ctx, "vibration", "BtnHandler", vibration->isEnabled(), [=](bool on) { vibration->setEnabled(on); });
}

void putAccount(NodeContext& ctx) {
    const GameContext* game = GameContext::getInstance();
    // Every auth type but one counts as a guest, whose own id then fills the same field and whose
    // logout button is disabled.
    const bool isGuest = game->getAuthType() != AuthType::VESK;
    ctx.putStr("veskId", isGuest ? game->getGuestUdid() : game->getVeskId());
    ctx.putBool("logoutBtnEnabled", !isGuest);
    ctx.putHandler("showTermsBtnHandler", MenuHandler([](Node*) { zvt::showUserAgreeTermsUI(); }));
}

}  // namespace

bool SettingPopup::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    putFeedbackSwitches(ctx);
    putAccount(ctx);

    // The stored flag is the reverse of the switch, so it is negated both on reading and on
    // writing: switching on stores tutorialDisabled as false.
    putDeferred(ctx, "tutorial", "BtnHandler", !stored("tutorialDisabled"),
                [](bool on) { store("tutorialDisabled", !on); });
    putDeferred(ctx, "model", "BtnHandler", !stored("modelInvisible"), [](bool on) {
        store("modelInvisible", !on);
        MsgManager::getInstance()->publish(Msg(MsgId::kSettingChanged, on));
    });
    // Unlike its neighbours this flag is stored as shown. Switching on stores screenOff as true
    // and stops keeping the screen on.
    putDeferred(ctx, "screen", "BtnHandler", stored("screenOff"), [](bool on) {
        store("screenOff", on);
        KivUtils::setKeepScreenOn(!on);
    });
    putDeferred(ctx, "push", "BtnHandler", !stored("pushDisabled"), [](bool on) {
        store("pushDisabled", !on);
        zvt::setPush(on);
    });
    const LocalPushManager* pushes = LocalPushManager::sharedManager();
    putDeferred(ctx, "energyPush", "Handler", pushes->isEnergyPushEnabled(),
                [](bool on) { LocalPushManager::sharedManager()->setEnergyPushEnabled(on); });
    putDeferred(ctx, "ticketPush", "Handler", pushes->isTicketPushEnabled(),
                [](bool on) { LocalPushManager::sharedManager()->setTicketPushEnabled(on); });
    putDeferred(ctx, "srPush", "Handler", pushes->isSrPushEnabled(),
                [](bool on) { LocalPushManager::sharedManager()->setSrPushEnabled(on); });

    ctx.putHandler("okBtnHandler", {this, &SettingPopup::onOkBtnClick});
    // The layout shows its button only when the server allows debugging.
    ctx.putHandler("debugBtnHandler", MenuHandler([](Node*) {
                       // Open popups are closed before the move, which also discards deferred
                       // changes not yet confirmed.
                       Popup::hideAll();
                       openPlace(DebugPlace{});
                   }));
    applyLayout("settingPopup", &ctx);
    return true;
}

void SettingPopup::putDeferred(NodeContext& ctx, const std::string& name, const char* handlerSuffix, bool on,
                               Apply apply) {
    // The entry is remembered by index and not by reference, because later push_back calls may
    // move the vector's elements. The index is the size before the push, so the first setting gets
    // 0 and the next 1.
    const auto remember = [this, index = deferred_.size()](bool now) { deferred_[index].now = now; };
    putSwitch(ctx, name, handlerSuffix, on, Callback<void(bool)>(this, remember));
    deferred_.push_back({on, on, apply});
}

void SettingPopup::onOkBtnClick() {
    for (const Deferred& setting : deferred_) {
        // The end states are compared, not the clicks: a switch turned off and on again applies
        // nothing.
        if (setting.now != setting.atOpening) setting.apply(setting.now);
    }
    hide();
}

}  // namespace dugout
