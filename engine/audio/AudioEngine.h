#pragma once

#include <memory>
#include <string>

namespace dugout {

// One track of music and any number of effects, from WAV or OGG files given by packaged or absolute path.
// It is silent until the host opens it; a missing file is a diagnostic either way.
class AudioEngine {
public:
    static AudioEngine* sharedEngine();

    // False when there is no sound device, in which case everything goes on in silence.
    bool open();
    void close();

    // From 0 to 1, for the device that is open.
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);

    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();
    // The track that was started and not stopped, heard or not; empty when there is none.
    const std::string& getBackgroundMusic() const { return musicPath_; }
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    void playEffect(const std::string& path);
    // The effect last started since `stopAllEffects`, heard or not.
    const std::string& getLastEffect() const { return lastEffect_; }
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // The file is read again when it is next played.
    void unloadEffect(const std::string& path);

private:
    struct Device;

    AudioEngine();
    ~AudioEngine();

    std::unique_ptr<Device> device_;
    std::string musicPath_;
    std::string lastEffect_;
};

}  // namespace dugout
