/*
 * Replays the post-season series in order to work out which bracket lines are lit, which seeds are
 * out and who is champion. It stops at the first undecided series, since later ones depend on its
 * winner.
 */
#include "model/league/PostSeasonBracket.h"

#include <algorithm>

namespace dugout {

PostSeasonBracket::PostSeasonBracket(const PostSeasonGameList& games) {
    constexpr int kAlive = 2;
    for (size_t step = 0; step < kSeries.size(); ++step) {
        const LeagueGameList series = games.get(kSeries[step]);
        const std::optional<int> winner = getWinner(series);
        if (!winner) return;

        const size_t hostLine = 2 * step + 1;
        const size_t hostSeed = kSeeds - 2 - step;
        for (int& line : lines) line = std::max(line - 1, 0);
        if (*winner == series.front()->homeTeamId) {
            ++lines[hostLine];
            std::fill(dropped.begin() + hostSeed + 1, dropped.end(), true);
        } else {
            for (size_t i = 0; i < hostLine; ++i) lines[i] += lines[i] > 0;
            dropped[hostSeed] = true;
        }

        if (hostSeed == 0) {
            championId = winner;
        } else {
            lines[hostLine + 1] = lines[hostLine + 2] = kAlive;
        }
    }
}

std::optional<int> PostSeasonBracket::getWinner(const LeagueGameList& games) {
    std::map<int, size_t> wins;
    for (const auto& game : games) {
        if (game->status == LeagueGame::Status::FINISHED) ++wins[game->getSeriesGameWinner()];
    }
    // The majority is taken of all listed games, played or not: of 5 games a team needs 3 wins. An
    // empty list has no winner, which keeps the constructor's front() valid.
    for (const auto& [teamId, count] : wins) {
        if (count > games.size() / 2) return teamId;
    }
    return std::nullopt;
}

std::string PostSeasonBracket::getLineCode() const {
    std::string code;
    for (const int line : lines) code += std::to_string(line);
    return code;
}

}  // namespace dugout
