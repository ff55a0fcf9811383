#pragma once

#include <cstdint>

#include "model/Clamped.h"

namespace dugout {

// A counter that gains one unit per period up to a cap. Times are milliseconds of the game clock.
struct Refillable {
    int value = 0;
    int max = 0;
    int period = 0;          // Seconds per unit.
    int64_t refillTime = 0;  // Start of the running period; 0 while the timer is stopped.
    int64_t extendTime = 0;  // End of a temporary raise of the cap; 0 without one.
    int extendMax = 0;       // What the raise adds to the cap.

    int getCap() const { return extendTime > 0 ? clampedSum({max, extendMax}) : max; }
    // When the cap is reached; `refillTime` for a counter that is already there.
    int64_t getFullRefillTime() const;
    // Credits the periods that have passed. Never lowers the value.
    void refill(int64_t now);

    bool operator==(const Refillable&) const = default;
};

}  // namespace dugout
