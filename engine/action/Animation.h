#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

namespace dugout {

class AnimationFrame : public Object {
public:
    using UserInfo = std::map<std::string, std::string>;

    static AnimationFrame* create(SpriteFrame* frame, float delayUnits = 1, UserInfo userInfo = {}) {
        return construct<AnimationFrame>(frame, delayUnits, std::move(userInfo));
    }
    AnimationFrame(SpriteFrame* frame, float delayUnits, UserInfo userInfo)
        : frame_(frame), delayUnits_(delayUnits), userInfo_(std::move(userInfo)) {}

    SpriteFrame* getSpriteFrame() const { return frame_; }
    float getDelayUnits() const { return delayUnits_; }
    const UserInfo& getUserInfo() const { return userInfo_; }

private:
    Ref<SpriteFrame> frame_;
    float delayUnits_;
    UserInfo userInfo_;
};

class Animation : public Object {
public:
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, int loops = 1) {
        return construct<Animation>(frames, delayPerUnit, loops);
    }
    Animation(const std::vector<AnimationFrame*>& frames, float delayPerUnit, int loops);

    const std::vector<Ref<AnimationFrame>>& getFrames() const { return frames_; }
    // When each frame starts, as a fraction of one loop.
    const std::vector<float>& getSplitTimes() const { return splitTimes_; }
    // Of one loop, in seconds.
    float getDuration() const { return duration_; }
    int getLoops() const { return loops_; }

private:
    std::vector<Ref<AnimationFrame>> frames_;
    std::vector<float> splitTimes_;
    float duration_ = 0;
    int loops_;
};

// Plays an animation on a sprite, which is left showing the last frame. Other targets are left alone.
class Animate : public ActionOf<Animate, ActionInterval> {
public:
    explicit Animate(Animation* animation);

    Animation* getAnimation() const { return animation_; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // Turns the action's progress into that of the current loop, going back to the first frame when a loop begins.
    float enterLoop(float progress);
    // Shows and returns the next frame if its time has come; otherwise null.
    const AnimationFrame* showNextFrame(float loopProgress);

private:
    Ref<Animation> animation_;
    size_t nextFrame_ = 0;
    int executedLoops_ = 0;
};

}  // namespace dugout
