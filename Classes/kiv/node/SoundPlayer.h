/*
 * Nodes that turn entering and leaving a scene into sound or vibration. The player keeps its cues
 * as plain data and reads them at the moment they are due, so the setters work until then and
 * start nothing themselves.
 */
#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Plays and stops sounds as its view enters and leaves. An empty name means none.
class SoundPlayer : public Node {
public:
    // Filled by designated initializers, which must follow the order of declaration, so moving a
    // field breaks such calls.
    struct Cues {
        std::string enterEffect;
        bool enterEffectStop = false;
        std::string enterMusic;
        bool enterMusicStop = false;
        std::string exitMusic;
    };

    static SoundPlayer* create(Cues cues) { return construct<SoundPlayer>(std::move(cues)); }
    explicit SoundPlayer(Cues cues) : cues_(std::move(cues)) {}

    virtual const std::string& getEnterEffect() const { return cues_.enterEffect; }
    virtual void setEnterEffect(std::string name) { cues_.enterEffect = std::move(name); }
    virtual bool getEnterEffectStop() const { return cues_.enterEffectStop; }
    virtual void setEnterEffectStop(bool stop) { cues_.enterEffectStop = stop; }
    virtual const std::string& getEnterMusic() const { return cues_.enterMusic; }
    // The name is read when the delayed call runs, so a change made right after entering still
    // counts.
    virtual void setEnterMusic(std::string name) { cues_.enterMusic = std::move(name); }
    virtual bool getEnterMusicStop() const { return cues_.enterMusicStop; }
    virtual void setEnterMusicStop(bool stop) { cues_.enterMusicStop = stop; }
    virtual const std::string& getExitMusic() const { return cues_.exitMusic; }
    virtual void setExitMusic(std::string name) { cues_.exitMusic = std::move(name); }

    // Stops come before the enter effect, so enterEffectStop does not cut off the node's own
    // effect.
    void onEnter() override;
    // Asks for the exit music at once, without the delay used on entering.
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
