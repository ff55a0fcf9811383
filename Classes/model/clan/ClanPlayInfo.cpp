/*
 * Reads a clan match from a reply and works out which team plays next. One constructor takes both
 * layout generations: readTeams leaves a list empty when its key is absent, so a single record
 * serves either. The lookups then work on myTeams, otherTeams and games, taking the last element
 * of games as the latest game.
 */
#include "model/clan/ClanPlayInfo.h"

#include <algorithm>

#include "model/Player.h"
#include "model/Team.h"
#include "model/clan/ClanRecords.h"
#include "model/live/CompleteAchv.h"

namespace dugout {
namespace {

// The reference points into the caller's list or at the static EMPTY, so it holds only while that
// list is left unchanged. EMPTY is a null pointer, and a caller must test for it.
const std::shared_ptr<ClanPlayTeam>& findTeam(const ClanPlayInfo::Teams& teams, int teamId) {
    const auto found = std::ranges::find_if(teams, [teamId](const auto& team) { return team->getTeamId() == teamId; });
    return found == teams.end() ? ClanPlayTeam::EMPTY : *found;
}

// List order decides who is next. The 0 for nobody left relies on no real team having the id 0.
int firstWaiting(const ClanPlayInfo::Teams& teams) {
    const auto found = std::ranges::find_if(teams, [](const auto& team) { return !team->isFinished(); });
    return found == teams.end() ? 0 : (*found)->getTeamId();
}

}  // namespace

const std::shared_ptr<ClanPlayTeam> ClanPlayTeam::EMPTY;

ClanPlayTeam::ClanPlayTeam(const JSONNode& node)
    : team(std::make_shared<SimpleTeam>(node["team"])),
      sp(std::make_shared<SimplePlayer>(node["sp"])),
      overall(node.getInt("overall")),
      homeScore(node.getInt("homeScore")),
      awayScore(node.getInt("awayScore")),
      winStatus(node.getString("winStatus")),
      otherTeam(node.getShared<SimpleTeam>("otherTeam")) {}

int ClanPlayTeam::getTeamId() const {
    return team->teamId;
}

ClanGame::ClanGame(const JSONNode& node)
    : homeScore(node.getInt("homeScore")),
      awayScore(node.getInt("awayScore")),
      homeTeamId(node.getInt("homeTeamId")),
      awayTeamId(node.getInt("awayTeamId")) {}

ClanPlayInfo::ClanPlayInfo(const JSONNode& node)
    : myClan(std::make_shared<Clan>(node["myClan"])),
      otherClan(std::make_shared<Clan>(node["otherClan"])),
      roundNo(node["roundNo"].asInt()),
      spNo(node["spNo"].asInt()),
      version(node.getInt("version", 1)),
      oldPoint(node.getInt("oldPoint")),
      newPoint(node.getInt("newPoint")),
      finished(node.getBool("finished")),
      pointDelta(node.getInt("pointDelta")),
      bonusPoint(node.getInt("bonusPoint")),
      team(node.getShared<Team>("team")) {
    readTeams(node, "myWaitTeams", myWaitTeams);
    readTeams(node, "otherWaitTeams", otherWaitTeams);
    readTeams(node, "myFinishedTeams", myFinishedTeams);
    readTeams(node, "otherFinishedTeams", otherFinishedTeams);
    readTeams(node, "myTeams", myTeams);
    readTeams(node, "otherTeams", otherTeams);
    if (const auto list = node.find("games")) games = list->asSharedList<ClanGame>();
    if (const auto list = node.find("completeAchvs")) CompleteAchv::getList(*list, completeAchvs);
}

// Appends to the list and never clears it, so reading twice into one list would keep the earlier
// teams. An absent key and an explicit null both leave it untouched.
void ClanPlayInfo::readTeams(const JSONNode& reply, std::string_view key, Teams& list) {
    const auto array = reply.find(key);
    if (!array || array->isNull()) return;
    for (const JSONNode& element : *array) list.push_back(std::make_shared<ClanPlayTeam>(element));
}

const std::shared_ptr<ClanPlayTeam>& ClanPlayInfo::findMyTeam(int teamId) const {
    return findTeam(myTeams, teamId);
}

const std::shared_ptr<ClanPlayTeam>& ClanPlayInfo::findOtherTeam(int teamId) const {
    return findTeam(otherTeams, teamId);
}

int ClanPlayInfo::getNextOtherTeamId() const {
    return firstWaiting(otherTeams);
}

int ClanPlayInfo::getNextMyTeamId() const {
    // A draw keeps the home team on: after 2:2 with homeTeamId 7 this returns 7. After 1:2 the
    // first team in myTeams without an opponent is taken instead.
    if (!games.empty() && games.back()->homeScore >= games.back()->awayScore) return games.back()->homeTeamId;
    return firstWaiting(myTeams);
}

bool ClanPlayInfo::isLastGameTeam(const ClanPlayTeam& team) const {
    // Calling back() on an empty vector is undefined, so this test has to come first.
    if (games.empty()) return false;
    const int teamId = team.getTeamId();
    return teamId == games.back()->homeTeamId || teamId == games.back()->awayTeamId;
}

}  // namespace dugout
