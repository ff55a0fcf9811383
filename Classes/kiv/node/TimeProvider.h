#pragma once

#include <cstdint>

#include "engine/base/Trackable.h"

namespace dugout {

// The clock that a count-down runs by.
class TimeProvider : public virtual Trackable {
public:
    // Milliseconds since the epoch.
    virtual int64_t getTime() const = 0;
};

}  // namespace dugout
