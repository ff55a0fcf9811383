/*
 * Builds the requests for entering a tournament, following its rounds, teams and feeds, and
 * collecting rewards. Paths name no tournament, so callers give just the round, team, feed or poll
 * they mean. The poll and the tournament itself have separate reward requests. The caller sends
 * what is returned.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getTournament(const ApiCallback& callback) {
    return get(callback, "/tournament");
}

ApiRequest GameApi::applyTournament(const ApiCallback& callback) {
    return post(callback, "/tournament/apply");
}

ApiRequest GameApi::getTournamentRound(const std::string& roundCode, const ApiCallback& callback) {
    return get(callback, "/tournament/rounds/{}", roundCode);
}

ApiRequest GameApi::getTournamentTeam(int teamId, const ApiCallback& callback) {
    return get(callback, "/tournament/teams/{}", teamId);
}

ApiRequest GameApi::getTournamentRoster(const ApiCallback& callback) {
    return get(callback, "/tournament/roster");
}

ApiRequest GameApi::getTournamentResult(const ApiCallback& callback) {
    return get(callback, "/tournament/result");
}

ApiRequest GameApi::getTournamentFinalResult(const ApiCallback& callback) {
    return get(callback, "/tournament/final");
}

ApiRequest GameApi::getTournamentFeeds(const ApiCallback& callback) {
    return get(callback, "/tournament/feeds");
}

// The whole answer is in the path and no field is added: round 2, feed 5, answer 1 posts to
// /tournament/feeds/2/5/1. Keep the arguments in that order.
ApiRequest GameApi::replyTournamentFeed(int roundNo, int feedNo, int answerNo, const ApiCallback& callback) {
    return post(callback, "/tournament/feeds/{}/{}/{}", roundNo, feedNo, answerNo);
}

ApiRequest GameApi::changeTournamentStrategy(const std::string& strategy, const ApiCallback& callback) {
    return post(callback, "/tournament/strategy").field("strategy", strategy);
}

// The chosen number is the last path segment. The reward for the poll is claimed separately
// through receiveTournamentPollReward().
ApiRequest GameApi::voteTournamentWinner(int pollNo, const ApiCallback& callback) {
    return post(callback, "/tournament/poll/{}", pollNo);
}

ApiRequest GameApi::receiveTournamentPollReward(const ApiCallback& callback) {
    return post(callback, "/tournament/pollReward");
}

ApiRequest GameApi::receiveTournamentReward(const ApiCallback& callback) {
    return post(callback, "/tournament/reward");
}

// Reuses the request of the overload above and lets setYearInfo() add the year choice, so the path
// is written in one place.
ApiRequest GameApi::receiveTournamentReward(const YearSelectOption& yearOption, const ApiCallback& callback) {
    return setYearInfo(receiveTournamentReward(callback), yearOption);
}

}  // namespace dugout
