#include "kiv/node/SoundPlayer.h"

#include "kiv/util/SoundPlayerUtils.h"
#include "kiv/util/VibrationPlayerUtils.h"

namespace dugout {

void SoundPlayer::onEnter() {
    Node::onEnter();
    SoundPlayerUtils* sounds = SoundPlayerUtils::getInstance();
    if (cues_.enterMusicStop) sounds->stopMusic();
    if (cues_.enterEffectStop) sounds->stopEffect();
    // A frame later, so that it wins over the exit music of the view before.
    scheduleOnce("music", 0, [this, sounds] { sounds->playMusic(cues_.enterMusic); });
    sounds->playEffect(cues_.enterEffect);
}

void SoundPlayer::onExit() {
    SoundPlayerUtils::getInstance()->playMusic(cues_.exitMusic);
    Node::onExit();
}

void VibrationPlayer::onEnter() {
    Node::onEnter();
    scheduleOnce("vibrate", 0, [] { VibrationPlayerUtils::getInstance()->play(); });
}

}  // namespace dugout
