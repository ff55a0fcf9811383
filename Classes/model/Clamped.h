#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace dugout {

// A sum of ratings, bonuses or balances that stops at the ends of int. The server's numbers are small; one that a
// damaged reply puts at the end of the range must not wrap round into its opposite.
inline int clampedSum(std::initializer_list<int64_t> terms) {
    int64_t sum = 0;
    for (const int64_t term : terms) sum += term;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace dugout
