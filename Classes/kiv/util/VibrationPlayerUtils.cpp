/*
 * Vibrates through the shell unless the player has switched it off; the switch is read from
 * storage once, when the instance is made.
 */
#include "kiv/util/VibrationPlayerUtils.h"

#include "kiv/storage/KivUserDefault.h"
#include "shell/Shell.h"

namespace dugout {
namespace {

// Stored inverted, so a key that reads false means vibration is on.
constexpr const char* kDisabledKey = "vibrationDisabled";

}  // namespace

VibrationPlayerUtils* VibrationPlayerUtils::getInstance() {
    static auto* instance = new VibrationPlayerUtils;
    return instance;
}

VibrationPlayerUtils::VibrationPlayerUtils()
    : enabled_(!KivUserDefault::sharedUserDefault()->getBoolForKey(kDisabledKey)) {}

void VibrationPlayerUtils::setEnabled(bool enabled) {
    // An unchanged value is not written again.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    KivUserDefault::sharedUserDefault()->setBoolForKey(kDisabledKey, !enabled);
}

void VibrationPlayerUtils::play() const {
    if (enabled_) Shell::current().vibrate();
}

}  // namespace dugout
