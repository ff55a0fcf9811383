/*
 * Derives fading in and out from one fade between two opacities, fixing its ends at 0 and 255;
 * update() is inherited and each class has its own reverse().
 */
#pragma once

#include "engine/action/Action.h"

// Fades that reach every descendant of the target too.
namespace dugout {

class ExtFadeTo : public ActionOf<ExtFadeTo, ActionInterval> {
public:
    ExtFadeTo(float duration, int fromOpacity, int toOpacity)
        : ActionOf(duration), fromOpacity_(fromOpacity), toOpacity_(toOpacity) {}
    // Swaps the ends and keeps the duration: 40 to 200 turns back as 200 to 40.
    ActionInterval* reverse() const override { return create(getDuration(), toOpacity_, fromOpacity_); }
    void update(float progress) override;

private:
    int fromOpacity_;
    int toOpacity_;
};

class ExtFadeIn : public ActionOf<ExtFadeIn, ExtFadeTo> {
public:
    explicit ExtFadeIn(float duration) : ActionOf(duration, 0, 255) {}
    ActionInterval* reverse() const override;
};

class ExtFadeOut : public ActionOf<ExtFadeOut, ExtFadeTo> {
public:
    explicit ExtFadeOut(float duration) : ActionOf(duration, 255, 0) {}
    ActionInterval* reverse() const override { return ExtFadeIn::create(getDuration()); }
};

}  // namespace dugout
