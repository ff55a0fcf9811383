/*
 * Turns progress from 0 to 1 into changes of a node. Sequences, spawns and repeats convert their
 * own progress into that of their parts, eases bend it, and the simple actions write the resulting
 * value to the target. Starting must come before updating, because moves, scales and turns read
 * their starting values from the target then. Sequences, spawns and repeats look at the stopped
 * flag between parts, since a part may stop the whole from inside its update. RepeatForever has no
 * end to measure progress against and counts frame times instead.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/scene/Protocols.h"

namespace dugout {
namespace {

float totalDuration(const ActionList& actions) {
    float total = 0;
    // A null step counts as 0 seconds, in keeping with the constructor, which leaves it out.
    for (const FiniteTimeAction* action : actions) total += action ? action->getDuration() : 0;
    return total;
}

float longestDuration(const ActionList& actions) {
    float longest = 0;
    for (const FiniteTimeAction* action : actions) longest = std::max(longest, action ? action->getDuration() : 0);
    return longest;
}

// The progress of a part that has run for `seconds`; `over` says that the whole has ended, whatever rounding says.
float partProgress(const FiniteTimeAction& part, float seconds, bool over) {
    // A part of 2 seconds that has run for 0.5 is at 0.25. A part without duration is at 1 as soon
    // as its time comes, and time before the part's start counts as 0.
    return over || seconds >= part.getDuration() ? 1 : std::max(0.0f, seconds) / std::max(part.getDuration(), 1e-6f);
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    // The end is returned as it is, because adding the scaled difference may miss it by a rounding
    // error.
    return progress == 1 ? to : from + (to - from) * progress;
}

void setOpacity(Node* node, float opacity) {
    if (auto* colored = dynamic_cast<ColorProtocol*>(node)) {
        // Clamped first, as converting a float outside the range of uint8_t is undefined.
        // Fractions are cut off: 127.5 becomes 127.
        colored->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    }
}

}  // namespace

CompositeAction::CompositeAction(float duration, const ActionList& parts) : ActionInterval(duration) {
    for (FiniteTimeAction* part : parts) {
        // The part itself is kept, not a copy of it; InnerAction copies only when the whole
        // composite is copied.
        if (part) parts_.emplace_back(part);
    }
}

void CompositeAction::setStopped(bool stopped) {
    ActionInterval::setStopped(stopped);
    // Passed down so that a sequence nested inside this action halts as well.
    for (const auto& part : parts_) part->setStopped(stopped);
}

// Parts without a reverse come back as null and are dropped by the constructor of the new
// composite. A MoveBy, a RotateTo and a FadeIn thus reverse to a FadeOut and a MoveBy, as RotateTo
// has no reverse.
ActionList CompositeAction::reversedParts() const {
    ActionList reversed;
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) reversed.push_back((*part)->reverse());
    return reversed;
}

Sequence::Sequence(const ActionList& steps) : ActionOf(totalDuration(steps), steps) {}

ActionInterval* Sequence::reverse() const {
    return create(reversedParts());
}

// No step is started here. Each one starts when update reaches it, and so reads the target as the
// step before left it.
void Sequence::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    current_ = 0;
    currentStart_ = 0;
    currentStarted_ = false;
}

// Every step that the progress has passed is run to its end, however long the frame was.
void Sequence::update(float progress) {
    // With steps of 1 and 3 seconds, a progress of 0.5 means 2 seconds: the first step is updated
    // with 1, then the second is started and updated with (2 - 1) / 3, about 0.33.
    while (current_ < parts_.size() && !isStopped()) {
        FiniteTimeAction& step = *parts_[current_];
        if (!std::exchange(currentStarted_, true)) step.startWithTarget(getTarget());
        const float stepProgress = partProgress(step, progress * getDuration() - currentStart_, progress >= 1);
        step.update(stepProgress);
        if (stepProgress < 1) return;
        currentStart_ += step.getDuration();
        currentStarted_ = false;
        ++current_;
    }
}

Spawn::Spawn(const ActionList& parts) : ActionOf(longestDuration(parts), parts) {}

ActionInterval* Spawn::reverse() const {
    return create(reversedParts());
}

void Spawn::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    finished_.assign(parts_.size(), false);
    // Unlike the steps of a sequence, the parts all start now and read the same state of the
    // target.
    for (const auto& part : parts_) part->startWithTarget(target);
}

void Spawn::update(float progress) {
    for (size_t i = 0; i < parts_.size() && !isStopped(); ++i) {
        // A part that has reached its end is left alone, so a short one does not go on writing its
        // final value while longer ones run.
        if (finished_[i]) continue;
        const float own = partProgress(*parts_[i], progress * getDuration(), progress >= 1);
        finished_[i] = own >= 1;
        parts_[i]->update(own);
    }
}

Repeat::Repeat(FiniteTimeAction* action, int times)
    : ActionOf(action->getDuration() * static_cast<float>(times), ActionList{action}), times_(times) {}

ActionInterval* Repeat::reverse() const {
    FiniteTimeAction* reversed = parts_[0]->reverse();
    // The constructor reads the action's duration, so a null must not reach it.
    return reversed ? create(reversed, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    completed_ = 0;
    parts_[0]->startWithTarget(target);
}

void Repeat::update(float progress) {
    while (completed_ < times_ && !isStopped()) {
        // With three rounds, a progress of 0.5 stands for 1.5 rounds: the first is clamped to 1
        // and completed, the second gets 0.5. At the end each remaining round gets exactly 1,
        // whatever rounding has left over.
        const float own = progress >= 1 ? 1 : progress * static_cast<float>(times_) - static_cast<float>(completed_);
        parts_[0]->update(std::clamp(own, 0.0f, 1.0f));
        if (own < 1) return;
        // The next round starts from where the last one ended, so a MoveBy of 10 repeated three
        // times moves by 30.
        if (++completed_ < times_) parts_[0]->startWithTarget(getTarget());
    }
}

void RepeatForever::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    elapsed_ = 0;
    inner_->startWithTarget(target);
}

// At most one round ends in a frame, so a long pause does not replay all the rounds that it skipped.
void RepeatForever::step(float dt) {
    const float period = inner_->getDuration();
    elapsed_ += dt;
    // With a period of 0.5 and 1.7 seconds elapsed, the current round is ended, one new round is
    // started, and it stands at 0.2 seconds, a progress of 0.4.
    if (elapsed_ >= period) {
        inner_->update(1);
        if (isStopped()) return;
        inner_->startWithTarget(getTarget());
        // Without a duration the action runs once a frame, and must not reach the divisions by the
        // period below.
        if (period == 0) return;
        elapsed_ = std::fmod(elapsed_, period);
    }
    inner_->update(elapsed_ / period);
}

void RepeatForever::setStopped(bool stopped) {
    ActionOf::setStopped(stopped);
    inner_->setStopped(stopped);
}

void ActionEase::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    parts_[0]->startWithTarget(target);
}

void ActionEase::update(float progress) {
    // The end bypasses the curve, which may fall short of it: ExponentialOut gives 1 - 2^-10 at 1,
    // about 0.999.
    parts_[0]->update(progress >= 1 ? 1 : ease(progress));
}

ActionInterval* ActionEase::reversedInner() const {
    // The constructor takes an ActionInterval, whose reverse is one too, so the cast holds; null
    // passes through.
    return static_cast<ActionInterval*>(parts_[0]->reverse());
}

ActionInterval* Ease::reverse() const {
    ActionInterval* inner = reversedInner();
    if (!inner) return nullptr;
    // What started slowly has to end slowly when undone, so In and Out change places, while the
    // symmetric curves stay. The exponential and sine curves make no use of the rate, so it is not
    // passed on.
    switch (curve_) {
        case Curve::In: return create(inner, Curve::Out, rate_);
        case Curve::Out: return create(inner, Curve::In, rate_);
        case Curve::ExponentialIn: return create(inner, Curve::ExponentialOut);
        case Curve::ExponentialOut: return create(inner, Curve::ExponentialIn);
        case Curve::SineIn: return create(inner, Curve::SineOut);
        case Curve::SineOut: return create(inner, Curve::SineIn);
        default: return create(inner, curve_, rate_);
    }
}

float Ease::ease(float t) const {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    // A rate of 0 or less counts as 1, which also keeps Out from dividing by zero.
    const float rate = rate_ > 0 ? rate_ : 1;
    switch (curve_) {
        case Curve::In: return std::pow(t, rate);
        case Curve::Out: return std::pow(t, 1 / rate);
        // Two mirrored halves that meet at 0.5: with a rate of 2, 0.25 gives 0.125 and 0.75 gives
        // 0.875.
        case Curve::InOut: return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
        // The formula alone would give 2^-10 at the start, not 0.
        case Curve::ExponentialIn: return t == 0 ? 0 : std::exp2(10 * (t - 1));
        case Curve::ExponentialOut: return 1 - std::exp2(-10 * t);
        case Curve::ExponentialInOut: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
        case Curve::SineIn: return 1 - std::cos(t * kQuarterTurn);
        case Curve::SineOut: return std::sin(t * kQuarterTurn);
    }
    return t;
}

void MoveTo::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    from_ = target->getPosition();
}

void MoveTo::update(float progress) {
    getTarget()->setPosition(mix(from_, destination_, progress));
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Worked out at each start, so a copy or a further round moves on from the target's position
    // at that time.
    destination_ = target->getPosition() + delta_;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    from_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float progress) {
    const Vec2 scale = mix(from_, to_, progress);
    getTarget()->setScaleX(scale.x);
    getTarget()->setScaleY(scale.y);
}

ActionInterval* ScaleBy::reverse() const {
    // A factor of 2 is undone by 0.5, but a factor of 0 by nothing.
    return factor_.x == 0 || factor_.y == 0 ? nullptr : create(getDuration(), 1 / factor_.x, 1 / factor_.y);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    to_ = {target->getScaleX() * factor_.x, target->getScaleY() * factor_.y};
}

void RotateBy::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    from_ = target->getRotation();
}

void RotateBy::update(float progress) {
    getTarget()->setRotation(from_ + delta_ * progress);
}

void RotateTo::startWithTarget(Node* target) {
    // Whole turns are taken off before the starting angle is recorded. From 350 to 10 degrees the
    // difference is -340, which the last line turns into 20.
    target->setRotation(std::fmod(target->getRotation(), 360.0f));
    RotateBy::startWithTarget(target);
    delta_ = to_ - target->getRotation();
    if (std::abs(delta_) > 180) delta_ -= std::copysign(360.0f, delta_);
}

void OrbitCamera::update(float progress) {
    getTarget()->setOrbit(from_ + delta_ * progress);
}

void FadeTo::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    if (auto* colored = dynamic_cast<ColorProtocol*>(target)) from_ = colored->getOpacity();
}

void FadeTo::update(float progress) {
    setOpacity(getTarget(), std::lerp(static_cast<float>(from_), static_cast<float>(to_), progress));
}

ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}
void FadeIn::update(float progress) {
    setOpacity(getTarget(), 255 * progress);
}
void FadeOut::update(float progress) {
    setOpacity(getTarget(), 255 * (1 - progress));
}

FiniteTimeAction* Show::reverse() const {
    return Hide::create();
}
void Show::run() {
    getTarget()->setVisible(true);
}
void Hide::run() {
    getTarget()->setVisible(false);
}

}  // namespace dugout
