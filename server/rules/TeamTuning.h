#pragma once

#include "server/rules/Card.h"

namespace server {

struct RefillRule {
    int max = 0;
    int periodSeconds = 1;
    FIELDS(max, periodSeconds)
};

struct TeamTuning {
    static constexpr auto kFile = "teams.json";
    /// The leagues' names, from grade 1 up.
    std::vector<std::string> grades;
    RefillRule energy, tickets;
    int rosterLimit = 0;
    int startAp = 0, startCash = 0;
    /// The mean overall of a new team's players, and how many of them come from the club it chose.
    int startStrength = 0;
    double startOwnClubShare = 0;
    /// The players that a team gets beyond its first team.
    std::vector<Role> startSpares, computerSpares;
    std::vector<std::string> greetings;
    FIELDS(grades, energy, tickets, rosterLimit, startAp, startCash, startStrength, startOwnClubShare, startSpares,
           computerSpares, greetings)
};

}  // namespace server
