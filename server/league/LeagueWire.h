#pragma once

#include "server/league/Season.h"

// The league's records. Each comment names the client's class that reads the record.
namespace server {

/// League.
Json leagueJson(World& world, const Season& season, std::string_view status);
/// LeagueTeamList, in the order of `table`, with the previous ranks from `before`.
Json leagueTeamsJson(World& world, const Season& season, const std::vector<Standing>& table,
                     const std::vector<Standing>& before);
/// The same for the regular season's table at rest, or for its post-season teams alone.
Json leagueTeamsJson(World& world, const Season& season, bool seedsOnly = false);
/// PostSeasonGameList.
Json seriesJson(const Season& season);
/// LeagueMainInfo.
Json nextGameJson(World& world, const Season& season);
/// GradeInfo.
Json gradeJson(World& world, int grade);
/// LeagueCreateInfo.
Json createInfoJson(World& world, Team& me, const Season& season);
/// Item; null when giving up is free.
Json giveupItemJson(World& world, const Season& season);

}  // namespace server
