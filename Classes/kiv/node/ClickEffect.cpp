/*
 * Plays the tap sound through the shared player, or nothing without a name.
 */
#include "kiv/node/ClickEffect.h"

#include "kiv/util/SoundPlayerUtils.h"

namespace dugout {

void ClickEffect::playClickEffect() const {
    if (!clickEffect_.empty()) SoundPlayerUtils::getInstance()->playEffect(clickEffect_);
}

}  // namespace dugout
