/*
 * Turns frames with relative delays into start times, and steps a sprite through them as an action
 * progresses. Animation works out the timing once, when it is built; an update of Animate then
 * finds its place in the current loop and shows the frames that have come due. Starting on a
 * target rewinds both counters.
 */
#include "engine/action/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Sprite.h"

namespace dugout {

Animation::Animation(const std::vector<AnimationFrame*>& frames, float delayPerUnit, int loops)
    : loops_(std::max(loops, 1)) {
    float units = 0;
    for (AnimationFrame* frame : frames) {
        if (!frame) continue;
        frames_.emplace_back(frame);
        splitTimes_.push_back(units);
        units += frame->getDelayUnits();
    }
    // Delays of 1 and 3 units give starts of 0 and 0.25. A zero total puts every start at 0
    // instead of dividing by zero.
    for (float& time : splitTimes_) time = units > 0 ? time / units : 0;
    duration_ = units * delayPerUnit;
}

Animate::Animate(Animation* animation)
    : ActionOf(animation->getDuration() * static_cast<float>(animation->getLoops())), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::update(float progress) {
    const float loopProgress = enterLoop(progress);
    while (showNextFrame(loopProgress)) {
    }
}

float Animate::enterLoop(float progress) {
    // The end is 1 of the last loop, not 0 of a further one, so the frames still waiting are
    // shown.
    if (progress >= 1) return 1;
    const float loops = progress * static_cast<float>(animation_->getLoops());
    if (executedLoops_ < static_cast<int>(loops)) {
        nextFrame_ = 0;
        ++executedLoops_;
    }
    // With 3 loops, a progress of 0.5 gives 1.5, which is half way through the second.
    return loops - std::floor(loops);
}

const AnimationFrame* Animate::showNextFrame(float loopProgress) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = animation_->getFrames();
    if (!sprite || nextFrame_ >= frames.size() || animation_->getSplitTimes()[nextFrame_] > loopProgress)
        return nullptr;
    const AnimationFrame* frame = frames[nextFrame_++];
    sprite->setDisplayFrame(frame->getSpriteFrame());
    return frame;
}

}  // namespace dugout
