/*
 * Reads a season, its table and its games, and answers the questions that the table and the
 * post-season ask of them. The table and the game lists hold shared pointers, so copying a list
 * copies the pointers and a change to a team shows in each list that holds it. Post-season games
 * are kept by series name, and a single game can tell which side it counts for.
 */
#include "model/league/League.h"

#include <algorithm>

#include "model/Parsing.h"

namespace dugout {

// readEnum is given only names and a fallback, so the names must stand in the order of Status; a
// new one goes to the same place in both. Other text gives UNKNOWN.
League::League(const JSONNode& node)
    : leagueId(node["leagueId"].asInt()),
      ownTeamId(node["ownTeamId"].asInt()),
      grade(node["grade"].asInt()),
      gradeName(node["gradeName"].asString()),
      leagueMode(node["leagueMode"].asString()),
      nextRoundNo(node["nextRoundNo"].asInt()),
      maxRoundNo(node["maxRoundNo"].asInt()),
      status(readEnum(node["status"],
                      {"CREATED", "READY", "ROUND_END", "RESULT", "DONE", "TITLE_HOLDER", "POST_SEASON",
                       "POST_SEASON_END", "CHAMPION", "FEED"},
                      Status::UNKNOWN)) {}

LeagueTeam::LeagueTeam(const JSONNode& node)
    : SimpleTeam(node),
      no(node["no"].asInt()),
      winCnt(node["winCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      rank(node["rank"].asInt()),
      prevRank(node["prevRank"].asInt()),
      overall(node["overall"].asInt()),
      ownTeam(node["ownTeam"].asBool()),
      winScore(node["winScore"].asFloat()),
      contChampCnt(node.getInt("contChampCnt")) {}

LeagueTeamList::LeagueTeamList(const JSONNode& array) : vector(array.asSharedList<LeagueTeam>()) {}

// If a teamId occurs twice, the last team stays in the map, while findBy would return the first.
std::map<int, std::shared_ptr<LeagueTeam>> LeagueTeamList::toMap() const {
    std::map<int, std::shared_ptr<LeagueTeam>> byId;
    for (const auto& team : *this) byId[team->teamId] = team;
    return byId;
}

// The pointer to member lets one search serve every int field, as in findBy(&LeagueTeam::rank, 1).
// The result is borrowed: the list's shared_ptr owns the team.
LeagueTeam* LeagueTeamList::findBy(int LeagueTeam::*field, int value) const {
    const auto found = std::find_if(begin(), end(), [&](const auto& team) { return *team.*field == value; });
    return found == end() ? nullptr : found->get();
}

LeagueTeam* LeagueTeamList::findOwn() const {
    const auto found = std::find_if(begin(), end(), [](const auto& team) { return team->ownTeam; });
    return found == end() ? nullptr : found->get();
}

void LeagueTeamList::renumber(int LeagueTeam::*field) {
    // Sorting a copy leaves the order of the list itself alone; the new numbers still reach its
    // teams, which both share.
    vector ordered = *this;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const auto& a, const auto& b) { return *a.*field < *b.*field; });
    // Equal values keep their list order because the sort is stable: 3, 1, 3 becomes 2, 1, 3.
    int number = 0;
    for (const auto& team : ordered) *team.*field = ++number;
}

LeagueGame::LeagueGame(const JSONNode& node)
    : roundNo(node["roundNo"].asInt()),
      homeTeamId(node["homeTeamId"].asInt()),
      awayTeamId(node["awayTeamId"].asInt()),
      homeScore(node["homeScore"].asInt()),
      awayScore(node["awayScore"].asInt()),
      status(readEnum(node["status"], {"READY", "FINISHED"}, Status::NOT_HELD)) {}

LeagueGameList LeagueGame::getGames(const JSONNode& array) {
    return array.asSharedList<LeagueGame>();
}

// A tie goes to the higher seed, which is at home in odd rounds only: 3:3 in round 1 counts for
// the home team, in round 2 for the away team.
int LeagueGame::getSeriesGameWinner() const {
    const bool homeWon = homeScore == awayScore ? isHigherSeedHome() : homeScore > awayScore;
    return homeWon ? homeTeamId : awayTeamId;
}

PostSeasonGameList::PostSeasonGameList(const JSONNode& object) {
    // The child's name becomes the key, so the series names come from the reply.
    for (const JSONNode& series : object) series_[series.name()] = LeagueGame::getGames(series);
}

LeagueGameList PostSeasonGameList::get(const std::string& series) const {
    const auto found = series_.find(series);
    return found == series_.end() ? LeagueGameList() : found->second;
}

}  // namespace dugout
