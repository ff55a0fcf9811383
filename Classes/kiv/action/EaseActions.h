#pragma once

#include "engine/action/Actions.h"

// Ease-outs along a curve f, followed from f(start) to f(rate). Where that is no way at all, progress is linear.
namespace dugout {

// f(u) = multiplier / u + add.
class ActEaseFractionOut : public ActionOf<ActEaseFractionOut, ActionEase> {
public:
    ActEaseFractionOut(ActionInterval* inner, float rate, float start, float multiplier, float add)
        : ActionOf(inner), rate_(rate), start_(start), multiplier_(multiplier), add_(add) {}
    ActionInterval* reverse() const override;

private:
    float ease(float progress) const override;

    float rate_;
    float start_;
    float multiplier_;
    float add_;
};

// f(u) = log10(u).
class ActEaseLogOut : public ActionOf<ActEaseLogOut, ActionEase> {
public:
    ActEaseLogOut(ActionInterval* inner, float rate, float start) : ActionOf(inner), rate_(rate), start_(start) {}
    ActionInterval* reverse() const override;

private:
    float ease(float progress) const override;

    float rate_;
    float start_;
};

}  // namespace dugout
