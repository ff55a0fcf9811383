#include "tests/support/engine/Stepper.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"

namespace dugout {
namespace {

constexpr int kFinger = 0;

TouchDispatcher& touches() {
    return Director::sharedDirector()->touches();
}

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * 1000 / Stepper::kFrameMs));
}

}  // namespace

Stepper::Stepper(int64_t startMs) : nowMs_(startMs) {
    Clock::setSource([this] { return nowMs(); });
}

Stepper::~Stepper() {
    Clock::setSource({});
}

void Stepper::frame() {
    skip(kFrameMs);
    Director::sharedDirector()->mainLoop();
}

void Stepper::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Stepper::seconds(float duration) {
    frames(framesIn(duration));
}

bool Stepper::runUntil(const std::function<bool()>& condition, float limit) {
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Stepper::press(Vec2 location) {
    press(location, nowMs());
}

void Stepper::press(Vec2 location, int64_t downMs) {
    touches().touchBegan(kFinger, location, downMs);
    frame();
}

void Stepper::moveTo(Vec2 location) {
    touches().touchMoved(kFinger, location);
    frame();
}

void Stepper::lift(Vec2 location) {
    touches().touchEnded(kFinger, location);
    frame();
}

void Stepper::back() {
    Director::sharedDirector()->dispatchBackKey();
    frame();
}

void Stepper::tap(Vec2 location) {
    press(location);
    lift(location);
}

void Stepper::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    lift(to);
}

}  // namespace dugout
