#pragma once

#include "server/base/Json.h"
#include "server/base/Listen.h"
#include "server/live/Tactics.h"

namespace server {

struct Team;

/// Asked once after each league game, when its replay has been sent. If a listener sets `feeds` to the club house's
/// list, the player is taken there (the status FEED) before the league goes on.
struct LeagueFeedsDue {
    Team& team;
    Json& feeds;
};

/// Asked before the player's own league game: a listener may give the key player that the manager chose for it.
struct LeagueTacticDue {
    Team& team;
    std::optional<KeyTactic>& tactic;
};

/// The number on the club house's button of the league menu.
struct LeagueFeedCount {
    Team& team;
    int& count;
};

/// The player has collected the season's rewards, and the team has its new grade. The deeds are LEAGUE_SEASON and
/// LEAGUE_PROMOTION, and earlier LEAGUE_TITLE and LEAGUE_CHAMPION.
struct LeagueSeasonClosed {
    Team& team;
    int grade;
    int rank;
};

}  // namespace server
