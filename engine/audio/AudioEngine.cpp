/*
 * Plays one music track and a cache of effects through SDL_mixer. The sounds live in a Device that
 * exists only between open and close, and its presence is what the other methods test before they
 * touch the mixer. Paths are looked up and remembered even without a device, so the getters answer
 * the same in silence.
 */
#include "engine/audio/AudioEngine.h"

#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Diagnostics.h"
#include "engine/file/FileUtils.h"

namespace dugout {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
// SDL_mixer gives -1 a different meaning in each call, hence three names for one value.
constexpr int kEveryChannel = -1;
constexpr int kFreeChannel = -1;
constexpr int kForever = -1;

std::optional<std::string> findSound(const std::string& path) {
    std::string fullPath = FileUtils::fullPath(path);
    if (FileUtils::exists(fullPath)) return fullPath;
    Diagnostics::report("missing sound " + path);
    return std::nullopt;
}

void reportUnplayable(const std::string& path) {
    Diagnostics::report("cannot play " + path + ": " + Mix_GetError());
}

// Freeing a sound also stops it.
struct FreeSound {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

}  // namespace

struct AudioEngine::Device {
    std::unique_ptr<Mix_Music, FreeSound> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeSound>> effects;
};

// Defaulted here, where Device is complete, because unique_ptr needs the whole type to delete it.
AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine* AudioEngine::sharedEngine() {
    static auto* instance = new AudioEngine;
    return instance;
}

bool AudioEngine::open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // On failure the subsystem is given back, so that a later open starts afresh and close has
    // nothing to undo.
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    device_ = std::make_unique<Device>();
    return true;
}

void AudioEngine::close() {
    if (!device_) return;
    // The sounds must be freed while the mixer is still open, so this comes before Mix_CloseAudio.
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The mixer counts in whole steps up to MIX_MAX_VOLUME, which is 128: a volume of 0.5 becomes
    // 64.
    if (device_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioEngine::setEffectsVolume(float volume) {
    if (device_) Mix_Volume(kEveryChannel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    const auto file = findSound(path);
    // A missing track also ends the one before it, rather than leaving the wrong music on.
    if (!file) return stopBackgroundMusic();
    musicPath_ = path;
    if (!device_) return;
    // The new track is loaded before reset frees the old one. If loading fails the pointer is null
    // and the old music has stopped all the same.
    device_->music.reset(Mix_LoadMUS(file->c_str()));
    if (!device_->music || Mix_PlayMusic(device_->music.get(), loop ? kForever : 1) != 0) reportUnplayable(path);
}

void AudioEngine::stopBackgroundMusic() {
    musicPath_.clear();
    // The track stays loaded until another replaces it or the device closes.
    if (device_) Mix_HaltMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (device_) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (device_) Mix_ResumeMusic();
}

void AudioEngine::playEffect(const std::string& path) {
    const auto file = findSound(path);
    if (!file) return;
    lastEffect_ = path;
    if (!device_) return;
    // The cache is keyed by the path as given. A failed load leaves a null entry, so the next call
    // tries the file again.
    auto& effect = device_->effects[path];
    if (!effect) effect.reset(Mix_LoadWAV(file->c_str()));
    if (!effect) return reportUnplayable(path);
    // With every channel busy the effect is dropped, and would hardly have been heard.
    Mix_PlayChannel(kFreeChannel, effect.get(), 0);
}

void AudioEngine::pauseAllEffects() {
    if (device_) Mix_Pause(kEveryChannel);
}

void AudioEngine::resumeAllEffects() {
    if (device_) Mix_Resume(kEveryChannel);
}

void AudioEngine::stopAllEffects() {
    lastEffect_.clear();
    if (device_) Mix_HaltChannel(kEveryChannel);
}

void AudioEngine::unloadEffect(const std::string& path) {
    if (device_) device_->effects.erase(path);
}

}  // namespace dugout
