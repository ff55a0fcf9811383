/*
 * Plays music and effects by name through the shared audio engine, subject to two stored switches
 * and a temporary mute. A name goes through getPath, which picks the file and notes its path, and
 * purgeCache later uses those notes to unload. The last track's name outlives switching music off,
 * which is how it can resume.
 */
#include "kiv/util/SoundPlayerUtils.h"

#include "engine/audio/AudioEngine.h"
#include "engine/file/FileUtils.h"
#include "kiv/storage/KivUserDefault.h"

namespace dugout {
namespace {

// Stored the other way round: a key that reads false means the sound is on.
constexpr const char* kMusicDisabledKey = "musicDisabled";
constexpr const char* kEffectDisabledKey = "effectDisabled";

AudioEngine* audio() {
    return AudioEngine::sharedEngine();
}

KivUserDefault* settings() {
    return KivUserDefault::sharedUserDefault();
}

}  // namespace

SoundPlayerUtils* SoundPlayerUtils::getInstance() {
    static auto* instance = new SoundPlayerUtils;
    return instance;
}

SoundPlayerUtils::SoundPlayerUtils()
    : musicEnabled_(!settings()->getBoolForKey(kMusicDisabledKey)),
      effectEnabled_(!settings()->getBoolForKey(kEffectDisabledKey)) {}

std::string SoundPlayerUtils::getPath(const std::string& name) {
    const std::string packaged = "sound/" + name;
    const std::string downloaded = FileUtils::writablePath() + packaged;
    // The set keeps one copy of each path, and insert returns the existing one for a repeat. Music
    // paths are recorded here too.
    return *resolvedPaths_.insert(FileUtils::exists(downloaded) ? downloaded : packaged).first;
}

void SoundPlayerUtils::playMusic(const std::string& name) {
    if (name.empty()) return;
    // Remembered before the switch is tested, so that a track asked for while music is off can
    // start later.
    lastMusic_ = name;
    if (musicEnabled_) audio()->playBackgroundMusic(getPath(name), true);
}

void SoundPlayerUtils::stopMusic() {
    // A deliberate stop forgets the track, so switching music on later starts nothing.
    lastMusic_.clear();
    audio()->stopBackgroundMusic();
}

void SoundPlayerUtils::playEffect(const std::string& name) {
    if (effectEnabled_ && !effectMuted_ && !name.empty()) audio()->playEffect(getPath(name));
}

void SoundPlayerUtils::stopEffect() {
    audio()->stopAllEffects();
}

void SoundPlayerUtils::setMusicEnabled(bool enabled) {
    if (enabled == musicEnabled_) return;
    // Must change before playMusic, which tests it.
    musicEnabled_ = enabled;
    if (enabled) {
        playMusic(lastMusic_);
    } else {
        // Not stopMusic, which would also forget the track to resume.
        audio()->stopBackgroundMusic();
    }
    settings()->setBoolForKey(kMusicDisabledKey, !enabled);
}

void SoundPlayerUtils::setEffectEnabled(bool enabled) {
    if (enabled == effectEnabled_) return;
    effectEnabled_ = enabled;
    if (!enabled) stopEffect();
    settings()->setBoolForKey(kEffectDisabledKey, !enabled);
}

void SoundPlayerUtils::setEffectMuted(bool muted) {
    effectMuted_ = muted;
    if (muted) stopEffect();
}

void SoundPlayerUtils::purgeCache() {
    for (const std::string& path : resolvedPaths_) audio()->unloadEffect(path);
    resolvedPaths_.clear();
}

}  // namespace dugout
