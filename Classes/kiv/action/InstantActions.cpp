/*
 * Registers three elements whose actions do their work in run(), each through a shared manager or
 * player and without touching the target.
 */
#include "kiv/action/InstantActions.h"

#include "kiv/msg/MsgManager.h"
#include "kiv/ui/FactoryRegister.h"
#include "kiv/util/SoundPlayerUtils.h"
#include "kiv/util/VibrationPlayerUtils.h"

namespace dugout {

namespace {

Object* makeMsg(const ActionArgs& args) {
    return ActMsg::create(args.getString("string"));
}

Object* makeSound(const ActionArgs& args) {
    return ActSound::create(args.getString("effect"));
}

// Takes the arguments only to fit the signature that FactoryRegister expects.
Object* makeVibrate(const ActionArgs& /*args*/) {
    return ActVibrate::create();
}

// Constructing these objects is what registers the elements; ActionFactoryProvider::init() later
// hands them to the layout engine.
const FactoryRegister kMsg("actMsg", &makeMsg);
const FactoryRegister kSound("actSound", &makeSound);
const FactoryRegister kVibrate("actVibrate", &makeVibrate);

}  // namespace

void ActMsg::run() {
    MsgManager::getInstance()->publish(StrMsg(MsgId::kActionText, text_));
}

void ActSound::run() {
    SoundPlayerUtils::getInstance()->playEffect(effect_);
}

void ActVibrate::run() {
    VibrationPlayerUtils::getInstance()->play();
}

}  // namespace dugout
