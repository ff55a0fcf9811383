#pragma once

#include <string_view>

namespace dugout {

// How a plate appearance ended, as the viewers word it.
struct BatterResult {
    // An unknown code has no label.
    static BatterResult of(std::string_view code);

    std::string_view label;
    bool good = false;  // For the batter.
};

}  // namespace dugout
