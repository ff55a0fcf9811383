#pragma once

#include <string_view>

namespace dugout {

// How a plate appearance ended, as the viewers word it.
struct BatterResult {
    // An unknown code has no label.
    static BatterResult of(std::string_view code);

    // The broadcast's; the classic viewer's spaces the syllables of a two-syllable label with two blanks.
    std::string_view label;
    std::string_view classicLabel;
    bool good = false;  // For the batter.
};

}  // namespace dugout
