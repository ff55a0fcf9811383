#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dugout {

// The time left in a season: days while there is one at least, else hours and minutes.
std::string ladderRemainingText(int64_t remainingMs);

// The range of the point graph: a window of 1,250 points that follows the days' points.
struct LadderGraphScale {
    static constexpr int kLabels = 6;

    explicit LadderGraphScale(const std::vector<std::pair<std::string, int>>& logs);
    // From the top down, a label every 250 points.
    std::vector<std::string> labels() const;

    int bottom = 1000;
    int top = 2250;
};

}  // namespace dugout
