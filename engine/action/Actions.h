/*
 * Declares the actions that move, scale, turn, fade, show and hide a node, and those that combine
 * or bend other actions. ActionOf gives them copying and, unless a class has its own, `create`.
 * Wrapped actions are held as InnerAction, so copying the outer one copies what is inside, and the
 * copies run independently. MoveTo, ScaleTo, RotateTo and FadeTo reverse to null, as their
 * starting point is unknown until they run; the relative actions can be reversed beforehand.
 */
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

// The standard actions. Each is made by `create` with its constructor's arguments; durations are seconds.
namespace dugout {

using ActionList = std::vector<FiniteTimeAction*>;

// Base of the actions made of others. Null parts are left out.
class CompositeAction : public ActionInterval {
public:
    CompositeAction(float duration, const ActionList& parts);
    void setStopped(bool stopped) override;

protected:
    ActionList reversedParts() const;

    // Starting them is left to the derived classes, which differ in when a part has to begin.
    std::vector<InnerAction<FiniteTimeAction>> parts_;
};

// Runs its steps one after another and lasts as long as all of them together.
class Sequence : public ActionOf<Sequence, CompositeAction> {
public:
    // Hides the `create` of ActionOf, whose template parameters cannot be deduced from a braced
    // list of steps.
    static Sequence* create(const ActionList& steps) { return construct<Sequence>(steps); }
    explicit Sequence(const ActionList& steps);
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    // The index of the step under way; it equals the number of parts once all have ended.
    size_t current_ = 0;
    // Seconds from the start of the sequence to the start of the current step, summed from the
    // durations of the steps before.
    float currentStart_ = 0;
    // Keeps a step from being started again in each frame that it lasts.
    bool currentStarted_ = false;
};

// Runs its parts side by side and lasts as long as the longest.
class Spawn : public ActionOf<Spawn, CompositeAction> {
public:
    static Spawn* create(const ActionList& parts) { return construct<Spawn>(parts); }
    explicit Spawn(const ActionList& parts);
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    // One flag for each part, set anew at every start.
    std::vector<bool> finished_;
};

class Repeat : public ActionOf<Repeat, CompositeAction> {
public:
    // The action must not be null, since its duration is read before null parts are left out.
    Repeat(FiniteTimeAction* action, int times);
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    int times_;
    int completed_ = 0;
};

// Not a FiniteTimeAction, as it has no duration. It therefore cannot be a step of a Sequence or a
// part of a Spawn, whose lists hold only actions with an end.
class RepeatForever : public ActionOf<RepeatForever, Action> {
public:
    explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void setStopped(bool stopped) override;

private:
    InnerAction<FiniteTimeAction> inner_;
    float elapsed_ = 0;
};

// Base of the actions that bend another's progress.
class ActionEase : public CompositeAction {
public:
    // As with Repeat, the inner action must not be null.
    explicit ActionEase(ActionInterval* inner) : CompositeAction(inner->getDuration(), {inner}) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // Asked only for progress below 1, as update passes the end on by itself.
    virtual float ease(float progress) const = 0;
    ActionInterval* reversedInner() const;
};

enum class Curve { In, Out, InOut, ExponentialIn, ExponentialOut, ExponentialInOut, SineIn, SineOut };

// `rate` is the exponent of In, Out and InOut.
class Ease : public ActionOf<Ease, ActionEase> {
public:
    // With the default rate of 1, In, Out and InOut are straight lines.
    Ease(ActionInterval* inner, Curve curve, float rate = 1) : ActionOf(inner), curve_(curve), rate_(rate) {}
    ActionInterval* reverse() const override;

private:
    float ease(float progress) const override;

    Curve curve_;
    float rate_;
};

// Changes nothing on the target; it takes up time, as between two steps of a Sequence.
class DelayTime : public ActionOf<DelayTime, ActionInterval> {
public:
    explicit DelayTime(float duration) : ActionOf(duration) {}
    ActionInterval* reverse() const override { return copy(); }
    void update(float) override {}
};

class MoveTo : public ActionOf<MoveTo, ActionInterval> {
public:
    MoveTo(float duration, Vec2 destination) : ActionOf(duration), destination_(destination) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // Open to MoveBy, which fills it in when it starts.
    Vec2 destination_;

private:
    Vec2 from_;
};

class MoveBy : public ActionOf<MoveBy, MoveTo> {
public:
    // The zero destination only holds the place until the start, when the target's position is
    // known.
    MoveBy(float duration, Vec2 delta) : ActionOf(duration, Vec2{}), delta_(delta) {}
    ActionInterval* reverse() const override { return create(getDuration(), -delta_); }
    void startWithTarget(Node* target) override;

private:
    Vec2 delta_;
};

class ScaleTo : public ActionOf<ScaleTo, ActionInterval> {
public:
    ScaleTo(float duration, float x, float y) : ActionOf(duration), to_{x, y} {}
    ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 to_;

private:
    Vec2 from_;
};

class ScaleBy : public ActionOf<ScaleBy, ScaleTo> {
public:
    // The factors passed up as a scale are replaced at the start by the target's scale times the
    // factor.
    ScaleBy(float duration, float x, float y) : ActionOf(duration, x, y), factor_{x, y} {}
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 factor_;
};

class RotateBy : public ActionOf<RotateBy, ActionInterval> {
public:
    RotateBy(float duration, float degrees) : ActionOf(duration), delta_(degrees) {}
    ActionInterval* reverse() const override { return create(getDuration(), -delta_); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float delta_;

private:
    float from_ = 0;
};

// Turns the shorter way round.
class RotateTo : public ActionOf<RotateTo, RotateBy> {
public:
    RotateTo(float duration, float degrees) : ActionOf(duration, 0.0f), to_(degrees) {}
    // The reverse inherited from RotateBy would turn back by a difference that is worked out only
    // at the start.
    ActionInterval* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    float to_;
};

// Takes the camera round the target's vertical axis, which is how a card is turned over.
class OrbitCamera : public ActionOf<OrbitCamera, ActionInterval> {
public:
    OrbitCamera(float duration, float fromDegrees, float deltaDegrees)
        : ActionOf(duration), from_(fromDegrees), delta_(deltaDegrees) {}
    // The starting angle is given and not read from the target, so the reverse must begin where
    // this one ends: from 0 by 90 becomes from 90 by -90.
    ActionInterval* reverse() const override { return create(getDuration(), from_ + delta_, -delta_); }
    void update(float progress) override;

private:
    float from_;
    float delta_;
};

// The fades change the target alone, and only a target that has an opacity.
class FadeTo : public ActionOf<FadeTo, ActionInterval> {
public:
    FadeTo(float duration, int opacity) : ActionOf(duration), to_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    // Stays 0 for a target without an opacity.
    int from_ = 0;
    int to_;
};

// Starts from 0 whatever the target's opacity was. The reverse is defined in the source file
// because FadeOut is not yet declared here.
class FadeIn : public ActionOf<FadeIn, ActionInterval> {
public:
    explicit FadeIn(float duration) : ActionOf(duration) {}
    ActionInterval* reverse() const override;
    void update(float progress) override;
};

class FadeOut : public ActionOf<FadeOut, ActionInterval> {
public:
    explicit FadeOut(float duration) : ActionOf(duration) {}
    ActionInterval* reverse() const override { return FadeIn::create(getDuration()); }
    void update(float progress) override;
};

// Its reverse, too, is defined in the source file, as Hide comes later.
class Show : public ActionOf<Show, ActionInstant> {
public:
    FiniteTimeAction* reverse() const override;

private:
    void run() override;
};

class Hide : public ActionOf<Hide, ActionInstant> {
public:
    FiniteTimeAction* reverse() const override { return Show::create(); }

private:
    void run() override;
};

// The reverse inherited from ActionInstant is a copy, so a reversed Sequence makes the same call,
// at its mirrored place.
class Call : public ActionOf<Call, ActionInstant> {
public:
    static Call* create(CallFunc call) { return construct<Call>(std::move(call)); }
    explicit Call(CallFunc call) : call_(std::move(call)) {}

private:
    void run() override { call_(); }

    CallFunc call_;
};

}  // namespace dugout
