/*
 * Builds the clan requests: the methods pick GET or POST, fill in the path and add their fields.
 * Paths under /clan carry no clan id, while /clans/{} names a clan by its id; the two differ by
 * one letter, so mind which one a new method needs. Numbers reach the path through segment, which
 * returns an int unchanged.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getClan(const ApiCallback& callback) {
    return get(callback, "/clan");
}

// Clan 12 gives /clans/12. The overload without an id asks for /clan instead.
ApiRequest GameApi::getClan(int clanId, const ApiCallback& callback) {
    return get(callback, "/clans/{}", clanId);
}

ApiRequest GameApi::getClanCreateInfo(const ApiCallback& callback) {
    return get(callback, "/clans/@new");
}

// Shares its path with getClanCreateInfo; only POST against GET tells the two operations apart.
ApiRequest GameApi::createClan(const std::string& clanName, int stadiumId, const ApiCallback& callback) {
    return post(callback, "/clans/@new").field("clanName", clanName).field("stadiumId", stadiumId);
}

// A POST although it is a search: the keyword travels as a field, so free text does not become
// part of the path.
ApiRequest GameApi::searchClan(const std::string& keyword, const ApiCallback& callback) {
    return post(callback, "/clans").field("keyword", keyword);
}

ApiRequest GameApi::getRecommendClans(const ApiCallback& callback) {
    return get(callback, "/clans/recommends");
}

// Adds the number as the last piece of the path, 3 giving /clans/recommends/3; the other overload
// leaves it out.
ApiRequest GameApi::getRecommendClans(int recommendNo, const ApiCallback& callback) {
    return get(callback, "/clans/recommends/{}", recommendNo);
}

ApiRequest GameApi::applyClan(int clanId, const ApiCallback& callback) {
    return post(callback, "/clans/{}/apply", clanId);
}

// Takes no clan id, unlike applyClan: the literal @apply stands where the id would.
ApiRequest GameApi::cancelClanApply(const ApiCallback& callback) {
    return post(callback, "/clans/@apply/cancel");
}

ApiRequest GameApi::leaveClan(const ApiCallback& callback) {
    return post(callback, "/clan/leave");
}

ApiRequest GameApi::getClanManageInfo(const ApiCallback& callback) {
    return get(callback, "/clan/manage");
}

ApiRequest GameApi::changeClanName(const std::string& clanName, const ApiCallback& callback) {
    return post(callback, "/clan/name").field("clanName", clanName);
}

ApiRequest GameApi::changeClanGreeting(const std::string& greeting, const ApiCallback& callback) {
    return post(callback, "/clan/greeting").field("greeting", greeting);
}

ApiRequest GameApi::changeClanRecruit(bool recruitable, const ApiCallback& callback) {
    return post(callback, "/clan/recruit").field("recruitable", recruitable);
}

ApiRequest GameApi::changeClanStadium(int stadiumId, const ApiCallback& callback) {
    return post(callback, "/clan/stadium").field("stadiumId", stadiumId);
}

ApiRequest GameApi::closeClan(const ApiCallback& callback) {
    return post(callback, "/clan/close");
}

ApiRequest GameApi::getClanApplicants(const ApiCallback& callback) {
    return get(callback, "/clan/applicants");
}

// The applicant is named by team id. Accepting and denying differ only in the last piece of the
// path: team 7 gives /clan/applicants/7/accept here.
ApiRequest GameApi::acceptClanApplicant(int teamId, const ApiCallback& callback) {
    return post(callback, "/clan/applicants/{}/accept", teamId);
}

ApiRequest GameApi::denyClanApplicant(int teamId, const ApiCallback& callback) {
    return post(callback, "/clan/applicants/{}/deny", teamId);
}

ApiRequest GameApi::getClanTeams(const ApiCallback& callback) {
    return get(callback, "/clan/teams");
}

ApiRequest GameApi::kickClanTeam(int teamId, const ApiCallback& callback) {
    return post(callback, "/clan/teams/{}/kick", teamId);
}

// Has the same shape as kickClanTeam except for the last piece, so a path copied without changing
// that piece would compile and reach the other operation.
ApiRequest GameApi::transferClan(int teamId, const ApiCallback& callback) {
    return post(callback, "/clan/teams/{}/transfer", teamId);
}

ApiRequest GameApi::getClanLeaderboard(const ApiCallback& callback) {
    return get(callback, "/clans/leaderboards");
}

// Narrows the path by stadium: 4 gives /clans/leaderboards/4.
ApiRequest GameApi::getClanLeaderboard(int stadiumId, const ApiCallback& callback) {
    return get(callback, "/clans/leaderboards/{}", stadiumId);
}

ApiRequest GameApi::getClanHistory(const ApiCallback& callback) {
    return get(callback, "/clan/history");
}

ApiRequest GameApi::getClanTeamHistory(const ApiCallback& callback) {
    return get(callback, "/clan/teamHistory");
}

ApiRequest GameApi::receiveClanBadge(const ApiCallback& callback) {
    return post(callback, "/clan/badge");
}

ApiRequest GameApi::getClanActivity(const ApiCallback& callback) {
    return get(callback, "/clan/activity");
}

ApiRequest GameApi::receiveClanActivityReward(const ApiCallback& callback) {
    return post(callback, "/clan/activity/reward");
}

ApiRequest GameApi::getClanMission(const ApiCallback& callback) {
    return get(callback, "/clan/mission");
}

// Mission and level are both fields, so the path is the same for every goal.
ApiRequest GameApi::setClanMissionGoal(const std::string& missionCode, int lv, const ApiCallback& callback) {
    return post(callback, "/clan/mission/goal").field("missionCode", missionCode).field("lv", lv);
}

ApiRequest GameApi::receiveClanMissionReward(const ApiCallback& callback) {
    return post(callback, "/clan/mission/reward");
}

// Builds on the plain overload, so path and method are written once, then adds the year flags
// through setYearInfo, one for each key in YearGroups::kYearKeys.
ApiRequest GameApi::receiveClanMissionReward(const YearSelectOption& yearOption, const ApiCallback& callback) {
    return setYearInfo(receiveClanMissionReward(callback), yearOption);
}

ApiRequest GameApi::getClanGame(const ApiCallback& callback) {
    return get(callback, "/clan/game");
}

// `playForce` is handed on as a field whether it is true or false; callers choose it on each call,
// as there is no default here.
ApiRequest GameApi::playClan(bool playForce, const ApiCallback& callback) {
    return post(callback, "/clan/game/play").field("playForce", playForce);
}

// Takes a member number, where kickClanTeam and transferClan take a team id. Both are plain ints,
// so the compiler does not catch a mix-up. Number 2 gives /clan/game/teams/2, with no fields.
ApiRequest GameApi::setClanGameTeam(int memberNo, const ApiCallback& callback) {
    return post(callback, "/clan/game/teams/{}", memberNo);
}

// The choice is made by tactic number alone, in the path; no player id is passed.
ApiRequest GameApi::setClanKeyPlayer(int tacticNo, const ApiCallback& callback) {
    return post(callback, "/clan/game/tactics/{}", tacticNo);
}

ApiRequest GameApi::proceedClanGame(const ApiCallback& callback) {
    return post(callback, "/clan/game/proceed");
}

}  // namespace dugout
