#pragma once

#include <cstdint>
#include <functional>

namespace dugout {

// The only source of time in the client, so that a test can step it.
class Clock {
public:
    // Milliseconds since the epoch.
    static int64_t nowMs();
    // An empty source restores the system's clock.
    static void setSource(std::function<int64_t()> source);
};

}  // namespace dugout
