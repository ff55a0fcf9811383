#pragma once

#include <cstdint>

namespace dugout {

// The only source of chance in the client, so that a run can be repeated from a seed. Not for secrets.
class Random {
public:
    static void seed(uint32_t value);
    static uint32_t next();
    // 0 to count - 1; 0 when count is below 1.
    static int below(int count);
    // In [0, 1).
    static float unit();
};

}  // namespace dugout
