#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Plays and stops sounds as its view enters and leaves. An empty name means none.
class SoundPlayer : public Node {
public:
    struct Cues {
        std::string enterEffect;
        bool enterEffectStop = false;
        std::string enterMusic;
        bool enterMusicStop = false;
        std::string exitMusic;
    };

    static SoundPlayer* create(Cues cues) { return construct<SoundPlayer>(std::move(cues)); }
    explicit SoundPlayer(Cues cues) : cues_(std::move(cues)) {}

    void onEnter() override;
    void onExit() override;

private:
    Cues cues_;
};

// Vibrates once, a frame after each time it enters.
class VibrationPlayer : public Node {
public:
    static VibrationPlayer* create() { return construct<VibrationPlayer>(); }

    void onEnter() override;
};

}  // namespace dugout
