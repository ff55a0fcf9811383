#pragma once

#include "server/rules/Reward.h"

namespace server {

/// What the teams ranked down to `lastRank` get at the season's end.
struct LadderPrize {
    int lastRank = 0;
    /// For the table of prizes: a bar breaks the line.
    std::string descr;
    Reward reward;
    FIELDS(lastRank, descr, reward)
};

struct LadderGroupTuning {
    std::string code, name;
    /// The league grades that may join. A code that begins with N is a group for newcomers, which a team may join only
    /// `joins` times.
    int minGrade = 1, maxGrade = 1;
    int joins = 0;
    /// The computer-run teams in it, whose strengths lie evenly between these.
    int computerTeams = 0;
    int weakest = 0, strongest = 0;
    std::vector<LadderPrize> prizes;
    FIELDS(code, name, minGrade, maxGrade, joins, computerTeams, weakest, strongest, prizes)

    bool isNewcomers() const { return code.starts_with('N'); }
};

struct LadderTuning {
    static constexpr auto kFile = "ladder.json";
    int seasonDays = 0;
    int startPoint = 0;
    int ticketsPerGame = 0;
    /// How long the search for an opponent and the game itself take, and the choice of a key player may take.
    int matchSeconds = 0, playSeconds = 0, tacticSeconds = 0;
    /// Points for a win, a draw and a loss between equals; each 100 points of difference moves them by `pointStep`.
    int winPoints = 0, drawPoints = 0, losePoints = 0, pointStep = 0, minPoints = 0;
    int winAp = 0, loseAp = 0;
    /// Every so often the computer-run teams of each group play a few games, and may challenge a person's team.
    int roundMinutes = 0, gamesPerRound = 0, challengePercent = 0, roundsCaughtUp = 0;
    /// After this many defeats in defence in a row a team is shielded from challenges for a while.
    int shieldAfterLosses = 0, shieldHours = 0;
    int pageSize = 0, topTeams = 0, gamesKept = 0, jumpUpTeams = 0, winnersKept = 0;
    std::vector<LadderGroupTuning> groups;
    FIELDS(seasonDays, startPoint, ticketsPerGame, matchSeconds, playSeconds, tacticSeconds, winPoints, drawPoints,
           losePoints, pointStep, minPoints, winAp, loseAp, roundMinutes, gamesPerRound, challengePercent,
           roundsCaughtUp, shieldAfterLosses, shieldHours, pageSize, topTeams, gamesKept, jumpUpTeams, winnersKept,
           groups)

    /// Refuses the request with NOT_EXIST_LADDER_GROUP.
    const LadderGroupTuning& group(const std::string& code) const;
};

}  // namespace server
