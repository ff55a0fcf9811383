#pragma once

#include <set>
#include <string>

namespace dugout {

// Music and effects by name, under the player's two switches.
class SoundPlayerUtils {
public:
    static SoundPlayerUtils* getInstance();

    // A downloaded file of that name if there is one, else the packaged one.
    std::string getPath(const std::string& name);
    // Loops. While music is off the track is remembered, and starts when it is switched on.
    void playMusic(const std::string& name);
    void stopMusic();
    void playEffect(const std::string& name);
    void stopEffect();

    bool isMusicEnabled() const { return musicEnabled_; }
    void setMusicEnabled(bool enabled);
    bool isEffectEnabled() const { return effectEnabled_; }
    void setEffectEnabled(bool enabled);
    // Silences the effects for a while, whatever the switch says and without storing anything.
    void setEffectMuted(bool muted);

    // Unloads the effects played so far, so that replaced files are read again.
    void purgeCache();

private:
    SoundPlayerUtils();

    bool musicEnabled_;
    bool effectEnabled_;
    bool effectMuted_ = false;
    std::set<std::string> resolvedPaths_;
    std::string lastMusic_;
};

}  // namespace dugout
