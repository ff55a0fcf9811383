#pragma once

#include "server/rules/Card.h"

namespace server {

struct LeagueGrade {
    std::string descr;
    /// The strengths of the computer teams lie evenly between these.
    int weakest = 0, strongest = 0;
    /// For a game, and for the championship.
    int winAp = 0, prizeAp = 0;
    int giveupAp = 0;
    /// Drawn from the years that the player chooses. The champion gets both cards.
    CardFilter postSeasonCard, championCard;
    int championCash = 0;
    FIELDS(descr, weakest, strongest, winAp, prizeAp, giveupAp, postSeasonCard, championCard, championCash)
};

struct LeagueTuning {
    static constexpr auto kFile = "league.json";
    /// An even number, the player's included.
    int teams = 0;
    int legs = 0;
    /// The most games of each post-season series.
    std::array<int, 3> seriesGames{};
    int energyPerGame = 0;
    int createSeconds = 0, playSeconds = 0;
    int promotedRanks = 0, relegatedRanks = 0;
    /// The wins of a season after which the player is asked for a review.
    int reviewAfterWins = 0;
    /// Of `winAp`: for a game that is not won, and at the season's end for each one that was.
    int drawPercent = 0, losePercent = 0, winBonusPercent = 0;
    /// Of `prizeAp`: for each player's title, and by final rank.
    int titlePercent = 0;
    std::vector<int> rankPercents;
    /// What is left of the rank's prize in the season after one that was given up.
    int penaltyPercent = 0;
    std::vector<LeagueGrade> grades;
    FIELDS(teams, legs, seriesGames, energyPerGame, createSeconds, playSeconds, promotedRanks, relegatedRanks,
           reviewAfterWins, drawPercent, losePercent, winBonusPercent, titlePercent, rankPercents, penaltyPercent,
           grades)

    const LeagueGrade& grade(int number) const { return grades.at(number - 1); }
};

}  // namespace server
