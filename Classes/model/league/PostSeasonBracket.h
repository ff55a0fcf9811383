#pragma once

#include <array>
#include <optional>

#include "model/league/League.h"

namespace dugout {

// How far the step ladder has come: the fourth seed against the third, the winner against the second, then the first.
struct PostSeasonBracket {
    static constexpr std::array kSeries{"SP", "PO", "CS"};
    static constexpr int kSeeds = 4;

    explicit PostSeasonBracket(const PostSeasonGameList& games);

    // The team that has won more than half of the series' games, played or not.
    static std::optional<int> getWinner(const LeagueGameList& games);
    std::string getLineCode() const;

    // The fourth seed's line, then for each series its higher seed's and its winner's. A line is 2 while its team is
    // in, and fades by 1 with each series from the one that the team lost. It is 0 until a team has reached it.
    std::array<int, 7> lines{2, 2};
    // By seed, the first one first.
    std::array<bool, kSeeds> dropped{};
    std::optional<int> championId;
};

}  // namespace dugout
