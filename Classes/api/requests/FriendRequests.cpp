/*
 * Builds the requests for friends, friend leagues and feeds with the get and post helpers. Friends
 * are addressed by team id in the path, and names starting with @ stand where an id could
 * otherwise be. Free text such as keywords, passwords and replies goes into fields and not into
 * the URL.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getFriends(const ApiCallback& callback) {
    return get(callback, "/friends");
}

// A GET on the bare team id; playWithFriend and removeFriend add a last piece to the same path and
// are POSTs.
ApiRequest GameApi::visitFriend(int teamId, const ApiCallback& callback) {
    return get(callback, "/friends/{}", teamId);
}

ApiRequest GameApi::playWithFriend(int teamId, const ApiCallback& callback) {
    return post(callback, "/friends/{}/play", teamId);
}

ApiRequest GameApi::removeFriend(int teamId, const ApiCallback& callback) {
    return post(callback, "/friends/{}/remove", teamId);
}

ApiRequest GameApi::getSendFriendRequests(const ApiCallback& callback) {
    return get(callback, "/friends/requests/@send");
}

// False leaves the query out altogether and does not send includeFriends=false. The choice is
// between two calls, so that each keeps a literal path, as fmt's checked format strings want.
ApiRequest GameApi::getRecvFriendRequests(bool includeFriends, const ApiCallback& callback) {
    return includeFriends ? get(callback, "/friends/requests/@recv?includeFriends=true")
                          : get(callback, "/friends/requests/@recv");
}

// Send, cancel, accept and deny share one path shape, with the operation as its last piece: team 7
// gives /friends/requests/7/send.
ApiRequest GameApi::sendFriendRequest(int teamId, const ApiCallback& callback) {
    return post(callback, "/friends/requests/{}/send", teamId);
}

ApiRequest GameApi::cancelFriendRequest(int teamId, const ApiCallback& callback) {
    return post(callback, "/friends/requests/{}/cancel", teamId);
}

ApiRequest GameApi::acceptFriendRequest(int teamId, const ApiCallback& callback) {
    return post(callback, "/friends/requests/{}/accept", teamId);
}

ApiRequest GameApi::denyFriendRequest(int teamId, const ApiCallback& callback) {
    return post(callback, "/friends/requests/{}/deny", teamId);
}

ApiRequest GameApi::searchFriends(const std::string& keyword, const ApiCallback& callback) {
    return post(callback, "/friends/search").field("keyword", keyword);
}

// Takes all the ids as one string and passes it on as it stands, so the caller has to join them
// beforehand.
ApiRequest GameApi::searchVeskFriends(const std::string& veskUids, const ApiCallback& callback) {
    return post(callback, "/friends/search/vesk").field("veskUids", veskUids);
}

ApiRequest GameApi::receiveFriendReward(int rewardId, const ApiCallback& callback) {
    return post(callback, "/friends/rewards/{}", rewardId);
}

ApiRequest GameApi::getInviteInfo(const ApiCallback& callback) {
    return get(callback, "/friends/invite");
}

ApiRequest GameApi::getRecommendFriends(const ApiCallback& callback) {
    return get(callback, "/friends/recommends");
}

ApiRequest GameApi::getFriendLeague(const ApiCallback& callback) {
    return get(callback, "/friendLeagues");
}

ApiRequest GameApi::getFriendLeagueCreateInfo(const ApiCallback& callback) {
    return get(callback, "/friendLeagues/@new");
}

// Type, title and password are matched to fields by position, so a swapped pair still compiles.
ApiRequest GameApi::createFriendLeague(const std::string& typeCode, const std::string& title, const std::string& pwd,
                                       const ApiCallback& callback) {
    return post(callback, "/friendLeagues/@new").field("typeCode", typeCode).field("title", title).field("pwd", pwd);
}

// A POST despite its name: the password goes as a field and so stays out of the URL. League 9
// gives /friendLeagues/9, to which joinFriendLeague adds /join.
ApiRequest GameApi::getFriendLeagueJoinInfo(int leagueId, const std::string& pwd, const ApiCallback& callback) {
    return post(callback, "/friendLeagues/{}", leagueId).field("pwd", pwd);
}

ApiRequest GameApi::joinFriendLeague(int leagueId, const std::string& pwd, const ApiCallback& callback) {
    return post(callback, "/friendLeagues/{}/join", leagueId).field("pwd", pwd);
}

// This and the league requests after it name the league by @current, so they take no league id.
ApiRequest GameApi::leaveFriendLeague(const ApiCallback& callback) {
    return post(callback, "/friendLeagues/@current/leave");
}

ApiRequest GameApi::finishFriendLeague(const ApiCallback& callback) {
    return post(callback, "/friendLeagues/@current/finish");
}

ApiRequest GameApi::playFriendLeague(const ApiCallback& callback) {
    return post(callback, "/friendLeagues/@current/play");
}

// Passes the tactic number in the path, with no fields, as setClanKeyPlayer does for clans.
ApiRequest GameApi::setFriendLeagueKeyPlayer(int tacticNo, const ApiCallback& callback) {
    return post(callback, "/friendLeagues/@current/tactics/{}", tacticNo);
}

ApiRequest GameApi::getFriendLeagueSchedule(const ApiCallback& callback) {
    return get(callback, "/friendLeagues/@current/schedule");
}

ApiRequest GameApi::getFeeds(const ApiCallback& callback) {
    return get(callback, "/feeds");
}

// Feed 5 with answer 2 gives /feeds/5/reply/2. Both are ints, so only their order tells them
// apart.
ApiRequest GameApi::replyFeed(int feedNo, int answerNo, const ApiCallback& callback) {
    return post(callback, "/feeds/{}/reply/{}", feedNo, answerNo);
}

// Extends the shorter overload, so both keep the same path and method and differ only in the added
// field.
ApiRequest GameApi::replyFeed(int feedNo, int answerNo, const std::string& replyStr, const ApiCallback& callback) {
    return replyFeed(feedNo, answerNo, callback).field("replyStr", replyStr);
}

}  // namespace dugout
