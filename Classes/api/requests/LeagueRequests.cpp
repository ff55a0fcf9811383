/*
 * Builds the requests that carry a league from creation through play to its reward. Apart from
 * creation, which posts to @new, the paths address @current, so callers pass no league id. The
 * returned request must still be sent by the caller.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getCurrentLeague(const ApiCallback& callback) {
    return get(callback, "/leagues/@current");
}

ApiRequest GameApi::createLeague(const ApiCallback& callback) {
    return post(callback, "/leagues/@new");
}

ApiRequest GameApi::playLeague(bool playForce, const ApiCallback& callback) {
    return post(callback, "/leagues/@current/play").field("playForce", playForce);
}

ApiRequest GameApi::proceedLeague(const ApiCallback& callback) {
    return post(callback, "/leagues/@current/proceed");
}

ApiRequest GameApi::giveupLeague(const ApiCallback& callback) {
    return post(callback, "/leagues/@current/giveup");
}

ApiRequest GameApi::getLeagueSchedule(const ApiCallback& callback) {
    return get(callback, "/leagues/@current/schedule");
}

// The team id selects another path, not a filter on the one above: team 7 gives
// /leagues/@current/teams/7/schedule.
ApiRequest GameApi::getLeagueSchedule(int teamId, const ApiCallback& callback) {
    return get(callback, "/leagues/@current/teams/{}/schedule", teamId);
}

ApiRequest GameApi::getLeagueRanks(const ApiCallback& callback) {
    return get(callback, "/leagues/@current/ranks");
}

ApiRequest GameApi::getLeagueTeamInfo(int teamId, const ApiCallback& callback) {
    return get(callback, "/leagues/@current/teams/{}", teamId);
}

ApiRequest GameApi::receiveLeagueReward(const ApiCallback& callback) {
    return post(callback, "/leagues/@current/reward");
}

// Starts from the plain reward request and adds the year choice, so a change of path above applies
// here too. Unlike the ladder reward, this one is taken from @current.
ApiRequest GameApi::receiveLeagueReward(const YearSelectOption& yearOption, const ApiCallback& callback) {
    return setYearInfo(receiveLeagueReward(callback), yearOption);
}

}  // namespace dugout
