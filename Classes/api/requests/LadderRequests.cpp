/*
 * Turns ladder actions into API requests, with get() for reads and post() for actions. Arguments
 * fill the {} marks of a path from left to right, and play options travel as named fields. Nothing
 * is sent here: the caller gets the request back and calls send() on it. Playing, tactics and
 * results address @current, while winners and rewards address @prev.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getCurrentLadder(const ApiCallback& callback) {
    return get(callback, "/ladders/@current");
}

ApiRequest GameApi::joinLadder(const std::string& groupCode, const ApiCallback& callback) {
    return post(callback, "/ladders/@current/{}/join", groupCode);
}

ApiRequest GameApi::playLadder(bool playForce, const ApiCallback& callback) {
    return post(callback, "/ladders/@current/play").field("playForce", playForce);
}

ApiRequest GameApi::setLadderTactic(int tacticNo, const ApiCallback& callback) {
    return post(callback, "/ladders/@current/tactics/{}", tacticNo);
}

ApiRequest GameApi::getLadderResult(const ApiCallback& callback) {
    return get(callback, "/ladders/@current/result");
}

// Page 2 becomes /ladders/@current/leaderboard?page=2. The number is passed on without a range
// test.
ApiRequest GameApi::getLadderLeaderboard(int page, const ApiCallback& callback) {
    return get(callback, "/ladders/@current/leaderboard?page={}", page);
}

// With a group the path word is plural and the group comes before the page: group A, page 2 gives
// /ladders/@current/leaderboards/A?page=2.
ApiRequest GameApi::getLadderLeaderboard(const std::string& groupCode, int page, const ApiCallback& callback) {
    return get(callback, "/ladders/@current/leaderboards/{}?page={}", groupCode, page);
}

ApiRequest GameApi::getLadderJumpUpBoard(const ApiCallback& callback) {
    return get(callback, "/ladders/@current/jumpups");
}

ApiRequest GameApi::getLadderJumpUpBoard(const std::string& groupCode, const ApiCallback& callback) {
    return get(callback, "/ladders/@current/jumpups/{}", groupCode);
}

ApiRequest GameApi::getLadderWinnerBoard(const ApiCallback& callback) {
    return get(callback, "/ladders/@prev/winners");
}

ApiRequest GameApi::getLadderWinnerBoard(const std::string& groupCode, const ApiCallback& callback) {
    return get(callback, "/ladders/@prev/winners/{}", groupCode);
}

ApiRequest GameApi::receiveLadderReward(const ApiCallback& callback) {
    return post(callback, "/ladders/@prev/reward");
}

// The inner call has one argument and so picks the overload above. Both forms thus share one path,
// and setYearInfo() works the year choice into that request.
ApiRequest GameApi::receiveLadderReward(const YearSelectOption& yearOption, const ApiCallback& callback) {
    return setYearInfo(receiveLadderReward(callback), yearOption);
}

}  // namespace dugout
