#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/base/Geometry.h"

namespace dugout {

// Plays the host's part on a clock of its own: frames and touches happen when asked for, and take no real time.
// Locations are in world space.
class Stepper {
public:
    static constexpr int64_t kFrameMs = 25;
    // Monday 2026-03-02, noon in Korea.
    static constexpr int64_t kDefaultStartMs = 1772420400000;

    explicit Stepper(int64_t startMs = kDefaultStartMs);
    Stepper(const Stepper&) = delete;
    Stepper& operator=(const Stepper&) = delete;
    virtual ~Stepper();

    // May be read from any thread.
    int64_t nowMs() const { return nowMs_; }
    // Moves the clock on without a frame.
    void skip(int64_t ms) { nowMs_ += ms; }

    virtual void frame();
    void frames(int count);
    void seconds(float duration);
    // Runs frames until the condition holds; false when it still does not after `limit` seconds on this clock.
    bool runUntil(const std::function<bool()>& condition, float limit = 10);

    // Each runs one frame after the event.
    void press(Vec2 location);
    // A finger that went down at `downMs`, which may be before the last frame, and is heard of only now.
    void press(Vec2 location, int64_t downMs);
    void moveTo(Vec2 location);
    void lift(Vec2 location);
    void back();

    void tap(Vec2 location);
    // A swipe that lifts while still moving.
    void drag(Vec2 from, Vec2 to, int steps = 10);

private:
    std::atomic<int64_t> nowMs_;
};

}  // namespace dugout
