/*
 * Keeps two-sided friendships in one FriendBook per team, with open requests as separate
 * FriendRequest records. Route handlers read or change these and build their JSON replies through
 * shared helpers. The computer-run teams have no timer of their own: settle catches up on their
 * answers and new requests when a screen or the main summary calls it, so it has to run before the
 * lists are read. Friendships are made through befriend and ended through unfriend, both of which
 * write to both books. Neither checks the friend limit, so callers test isFull first. Two
 * listeners add badges and the request button to replies built elsewhere.
 */
#include <algorithm>

#include <fmt/format.h>

#include "server/friend/Friends.h"
#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/platform/Identities.h"
#include "server/rules/Constants.h"
#include "server/rules/Events.h"
#include "server/rules/Owner.h"
#include "server/rules/Reward.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/Wire.h"

// Friends: requests between teams, the friend list with friendly matches, invitations and the rewards for having many
// friends. Computer-run teams take part like people: some ask the player to be friends, and those asked answer after a
// while.
namespace server {
namespace {

// friendCnt is both the number of friends needed and the key noted in the book once the reward is
// taken. Two entries with the same count would share that mark, and lookup would only reach the
// first.
struct FriendReward {
    int friendCnt = 0;
    std::string name;
    Reward reward;
    FIELDS(friendCnt, name, reward)
};

struct FriendTuning {
    static constexpr auto kFile = "friend.json";
    // Counted over a player's whole book, not for each friend separately.
    int matchesPerDay = 5;
    // AP for the player who started the match; the rival gets none.
    int winAp = 0, drawAp = 0, loseAp = 0;
    /// How long a friend who has won holds the title over the loser.
    int champHours = 24;
    /// The computer-run teams that befriend people, and their strength.
    int computerTeams = 8, computerStrengthMin = 55, computerStrengthMax = 60;
    // Hours between two requests that computer-run teams make to one player, minutes before such a
    // team may answer, and its chance of saying yes in percent.
    int computerRequestHours = 8, computerAnswerMinutes = 1, computerAcceptPercent = 75;
    int recommendCount = 6, searchCount = 20;
    /// "{teamName}" is the inviter's.
    std::string inviteText;
    // Order here is the order shown; each friendCnt should occur once.
    std::vector<FriendReward> rewards;
    FIELDS(matchesPerDay, winAp, drawAp, loseAp, champHours, computerTeams, computerStrengthMin, computerStrengthMax,
           computerRequestHours, computerAnswerMinutes, computerAcceptPercent, recommendCount, searchCount, inviteText,
           rewards)
};

/// The computer-run teams that take part in friendships, made on first use.
struct FriendPool {
    static constexpr auto kKind = "friendPool";
    int id = 0;
    std::vector<int> teamIds;
    FIELDS(id, teamIds)
};

const FriendTuning& tuningOf(World& world) {
    return world.tuning<FriendTuning>();
}

const Constants& limitsOf(World& world) {
    return world.tuning<Constants>();
}

// Tops the pool up to the tuned size and hands out its ids. Teams are only ever added: raising
// computerTeams from 8 to 10 makes two more on the next call, while lowering it leaves the
// existing ones in place.
const std::vector<int>& poolOf(World& world) {
    FriendPool& pool = world.of<FriendPool>();
    const FriendTuning& tuning = tuningOf(world);
    while (std::ssize(pool.teamIds) < tuning.computerTeams) {
        const int strength = world.random.between(tuning.computerStrengthMin, tuning.computerStrengthMax);
        pool.teamIds.push_back(makeComputerTeam(world, strength).id);
    }
    return pool.teamIds;
}

std::vector<FriendRequest*> sentBy(World& world, int teamId) {
    return world.all<FriendRequest>({"from", teamId});
}

std::vector<FriendRequest*> sentTo(World& world, int teamId) {
    return world.all<FriendRequest>({"to", teamId});
}

// Looks in one direction only, so callers that care about either side having asked must call it
// twice with the ids swapped.
FriendRequest* requestBetween(World& world, int fromId, int toId) {
    for (FriendRequest* request : sentBy(world, fromId)) {
        if (request->toId == toId) return request;
    }
    return nullptr;
}

// A team without a book has no friends and is not full. Using find here avoids making a book just
// to count it.
bool isFull(World& world, int teamId) {
    const FriendBook* book = world.find<FriendBook>(teamId);
    return book && std::ssize(book->friends) >= limitsOf(world).maxFriend;
}

// Erases the link from both books, since areFriends looks at one side and relies on the two
// agreeing. Scores, last result and title go with the link, so a renewed friendship starts from
// nothing; rewards already received stay noted. If there is no link, nothing is erased.
void unfriend(World& world, int teamId, int otherId) {
    for (const auto& [a, b] : {std::pair{teamId, otherId}, std::pair{otherId, teamId}}) {
        // The capture copies b into a plain variable, because some compilers refuse to let a
        // lambda capture a structured binding.
        std::erase_if(world.of<FriendBook>(a).friends, [b = b](const FriendLink& link) { return link.teamId == b; });
    }
}

// Works in two halves: first the requests this team has sent, then perhaps one new request from a
// computer-run team. The results depend on when it is called, as nothing happens between calls.
void settle(World& world, Team& me) {
    const FriendTuning& tuning = tuningOf(world);
    for (FriendRequest* request : sentBy(world, me.id)) {
        Team* other = world.find<Team>(request->toId);
        // The team asked no longer exists, so nobody could answer; dropping the request frees its
        // place under the sending limit.
        if (!other) {
            world.remove(*request);
            continue;
        }
        // People answer for themselves through the accept and deny routes. A computer-run team
        // waits for answerAt: asked at 12:00 with one minute set, it answers at the first call
        // from 12:01 on.
        if (!other->computer || world.now < request->answerAt) continue;
        // Dividing by 100.0 keeps the fraction: 75 gives 0.75, where whole-number division would
        // give 0.
        const bool accepted = world.random.chance(tuning.computerAcceptPercent / 100.0);
        if (accepted && !isFull(world, me.id) && !isFull(world, other->id)) befriend(world, me.id, other->id);
        world.remove(*request);
    }

    FriendBook& book = world.of<FriendBook>(me.id);
    if (world.now < book.nextComputerRequest) return;
    // Leaves before the timer is moved, so once there is room again the next call can bring a
    // request straight away.
    if (std::ssize(sentTo(world, me.id)) >= limitsOf(world).maxFriendRequest || isFull(world, me.id)) return;
    std::vector<int> strangers;
    // Candidates are pool teams that are not yet friends, have no request open in either direction
    // and still have room for a friend.
    for (const int id : poolOf(world)) {
        if (!book.find(id) && !requestBetween(world, id, me.id) && !requestBetween(world, me.id, id) &&
            !isFull(world, id))
            strangers.push_back(id);
    }
    // Set before the check for an empty list, so that finding nobody also costs the full wait. It
    // counts from now rather than from the old time: after three days away a player gets one
    // request, not nine.
    book.nextComputerRequest = world.now + tuning.computerRequestHours * kHour;
    if (strangers.empty()) return;
    // No answerAt is given, because the player answers this one.
    world.add(FriendRequest{.fromId = world.random.pick(strangers), .toId = me.id, .sentAt = world.now});
}

// Compares day numbers, not elapsed hours: a team seen at 23:50 reads as yesterday at 00:10.
// Anything that is not in the past by day reads as today.
std::string lastLoginText(World& world, const Team& team) {
    if (team.computer) return "오늘";
    const int days = Date(world.now).dayNumber - Date(team.lastSeenAt).dayNumber;
    if (days <= 0) return "오늘";
    if (days == 1) return "어제";
    return fmt::format("{}일 전", days);
}

// The name of the owner's account at the login platform; guests and computer-run teams have none.
std::string platformName(World& world, const Team& team) {
    // An Owner and its Team share the same id, which is why the team's id finds the account holder
    // here.
    const Owner* owner = world.find<Owner>(team.id);
    if (!owner || owner->guest) return {};
    const auto* account = world.findBy<platform::Account>({"uid", owner->uid});
    return account ? account->name : std::string();
}

Json friendTeamJson(World& world, const Team& team) {
    const std::string name = platformName(world, team);
    // A missing platform name is sent as the text "null", not as a JSON null or an empty string.
    return {{"teamId", team.id},
            {"teamName", team.name},
            {"badgeCode", team.badgeCode},
            {"lastLoginDate", lastLoginText(world, team)},
            {"grade", team.grade},
            {"overall", Squad(world, team).overall()},
            {"veskName", name.empty() ? "null" : name}};
}

Json friendJson(World& world, const FriendLink& link) {
    // Seen from the side of the book's owner: myScore is the owner's wins. winStatus is the text
    // "null" until a first match has been played.
    Json entry{{"champEndDate", link.champEndDate},
               {"myScore", link.myScore},
               {"friendScore", link.friendScore},
               {"winStatus", link.lastResult.empty() ? "null" : link.lastResult},
               {"team", friendTeamJson(world, teamOf(world, link.teamId))}};
    // Zero means that the two have never played, and the date key is then left out altogether.
    if (link.lastMatchAt > 0) {
        const Date date(link.lastMatchAt);
        entry.set("lastMatchDateStr", fmt::format("{}월 {}일", date.month, date.day));
    }
    return entry;
}

bool hasReceived(const FriendBook& book, int friendCnt) {
    return std::ranges::find(book.receivedRewards, friendCnt) != book.receivedRewards.end();
}

// A reward is available from exactly friendCnt friends on and only until taken: with 10 needed, 9
// friends show it as closed and 10 as open. receiveReward tests the same two conditions again.
Json rewardsJson(World& world, const FriendBook& book) {
    return Json::array(tuningOf(world).rewards, [&](const FriendReward& reward) -> Json {
        const bool received = hasReceived(book, reward.friendCnt);
        return {{"friendCnt", reward.friendCnt},
                {"name", reward.name},
                {"imgPath", rewardImage(world, reward.reward)},
                {"received", received},
                {"available", !received && std::ssize(book.friends) >= reward.friendCnt}};
    });
}

Json friendsJson(World& world, Team& me) {
    const FriendBook& book = world.of<FriendBook>(me.id);
    return {{"friends", Json::array(book.friends, [&](const FriendLink& link) { return friendJson(world, link); })},
            {"rewards", rewardsJson(world, book)},
            {"recommendEnabled", true}};
}

// The flag picks the far end of each request: the sender for received ones, the receiver for sent
// ones. Passing the wrong flag would list the player's own team.
Json requestsJson(World& world, const std::vector<FriendRequest*>& requests, bool received) {
    Json list = Json::array();
    for (const FriendRequest* request : requests) {
        const Team& other = teamOf(world, received ? request->fromId : request->toId);
        list.push({{"team", friendTeamJson(world, other)}, {"date", Date(request->sentAt).text()}});
    }
    return {{"requests", std::move(list)}};
}

Json receivedJson(World& world, Team& me) {
    std::vector<FriendRequest*> requests = sentTo(world, me.id);
    // Only the local list of pointers is turned round; the stored requests keep their order.
    std::ranges::reverse(requests);
    return requestsJson(world, requests, true);
}

Json sentJson(World& world, Team& me) {
    std::vector<FriendRequest*> requests = sentBy(world, me.id);
    std::ranges::reverse(requests);
    return requestsJson(world, requests, false);
}

// Teams that the player could ask: not the own, no friend, and none that a request already links to it.
bool isStranger(World& world, const Team& me, const Team& team) {
    return team.id != me.id && !areFriends(world, me.id, team.id) && !requestBetween(world, me.id, team.id) &&
           !requestBetween(world, team.id, me.id);
}

// How many teams at most `isStranger` turns away for the team.
int linkedCount(World& world, const Team& me) {
    const FriendBook* book = world.find<FriendBook>(me.id);
    const std::size_t friends = book ? book->friends.size() : 0;
    return static_cast<int>(1 + friends + sentBy(world, me.id).size() + sentTo(world, me.id).size());
}

Json teamsJson(World& world, const std::vector<const Team*>& teams) {
    return Json::array(teams, [&](const Team* team) { return friendTeamJson(world, *team); });
}

Json showFriends(World& world, Team& me, const Request&) {
    settle(world, me);
    return friendsJson(world, me);
}

Json visit(World& world, Team& me, const Request& request) {
    return teamVisitJson(world, me, teamOf(world, request.integer("teamId")));
}

Json removeFriend(World& world, Team& me, const Request& request) {
    // Removing one who has already gone shows the list as it is.
    unfriend(world, me.id, request.integer("teamId"));
    return friendsJson(world, me);
}

// With includeFriends set, the friend list and rewards are merged into the same object beside the
// requests, saving the client a second call.
Json showReceived(World& world, Team& me, const Request& request) {
    settle(world, me);
    Json reply = receivedJson(world, me);
    if (request.has("includeFriends") && request.flag("includeFriends")) reply.merge(friendsJson(world, me));
    return reply;
}

Json showSent(World& world, Team& me, const Request&) {
    settle(world, me);
    return sentJson(world, me);
}

// Checks run from the pair itself to the friend limits and then to the request limits, and the
// first that fails decides the refusal. Settling first means an answer that is already due counts,
// so a team that has just accepted gives ALREADY_FRIEND rather than DUPLICATE_FRIEND_REQUEST.
Json sendRequest(World& world, Team& me, const Request& request) {
    settle(world, me);
    Team& other = teamOf(world, request.integer("teamId"));
    require(other.id != me.id, "CANNOT_SEND_FRIEND_REQUEST");
    require(!areFriends(world, me.id, other.id), "ALREADY_FRIEND");
    require(!requestBetween(world, me.id, other.id), "DUPLICATE_FRIEND_REQUEST");
    // Has to come before the shortcut for mutual requests, because befriend adds links without
    // looking at the limit. myLimit tells the client which of the two teams is full.
    if (isFull(world, me.id)) throw Refusal{"EXCEED_FRIEND_LIMIT", {{"myLimit", true}}};
    if (isFull(world, other.id)) throw Refusal{"EXCEED_FRIEND_LIMIT", {{"myLimit", false}}};
    // Both have asked: they are friends.
    if (requestBetween(world, other.id, me.id)) {
        // No new request is stored on this path, so the request limits below do not apply to it.
        befriend(world, me.id, other.id);
        return {{"otherTeamId", other.id}};
    }
    require(std::ssize(sentBy(world, me.id)) < limitsOf(world).maxFriendRequest, "EXCEED_FRIEND_REQUEST_LIMIT");
    // A full inbox on the other side gives the same code as asking oneself.
    require(std::ssize(sentTo(world, other.id)) < limitsOf(world).maxFriendRequest, "CANNOT_SEND_FRIEND_REQUEST");
    // answerAt is set for people too, but settle only looks at it when the receiver is
    // computer-run.
    world.add(FriendRequest{.fromId = me.id,
                            .toId = other.id,
                            .sentAt = world.now,
                            .answerAt = world.now + tuningOf(world).computerAnswerMinutes * kMinute});
    return {{"otherTeamId", other.id}};
}

Json cancelRequest(World& world, Team& me, const Request& request) {
    FriendRequest* sent = requestBetween(world, me.id, request.integer("teamId"));
    require(sent != nullptr, "NOT_EXIST_FRIEND_REQUEST");
    world.remove(*sent);
    return sentJson(world, me);
}

// Refuses when that team has not asked. The reference is to the stored request, so it must not be
// used after the request is removed.
FriendRequest& receivedFrom(World& world, Team& me, int teamId) {
    FriendRequest* received = requestBetween(world, teamId, me.id);
    require(received != nullptr, "NOT_EXIST_FRIEND_REQUEST");
    return *received;
}

Json acceptRequest(World& world, Team& me, const Request& request) {
    // Copies the id out, since befriend removes the request it came from.
    const int otherId = receivedFrom(world, me, request.integer("teamId")).fromId;
    require(!areFriends(world, me.id, otherId), "ALREADY_FRIEND");
    if (isFull(world, me.id)) throw Refusal{"EXCEED_FRIEND_LIMIT", {{"myLimit", true}}};
    if (isFull(world, otherId)) throw Refusal{"EXCEED_FRIEND_LIMIT", {{"myLimit", false}}};
    befriend(world, me.id, otherId);
    // Both parts are built after befriend, so the accepted request is gone from the first and the
    // new friend is in the second.
    return receivedJson(world, me).merge(friendsJson(world, me));
}

Json denyRequest(World& world, Team& me, const Request& request) {
    world.remove(receivedFrom(world, me, request.integer("teamId")));
    return receivedJson(world, me);
}

// Matches any part of a name, with upper and lower case kept apart. Results stop at searchCount,
// people taking the places before computer-run teams.
Json search(World& world, Team& me, const Request& request) {
    const std::string keyword = request.text("keyword", 12);
    require(!keyword.empty());
    const int count = tuningOf(world).searchCount;
    std::vector<const Team*> found;
    // Tests the name again because the pool teams further down come unfiltered. The size test
    // comes first, so a full list skips the costlier lookups.
    const auto consider = [&](const Team& team) {
        if (std::ssize(found) < count && team.name.find(keyword) != std::string::npos && isStranger(world, me, team))
            found.push_back(&team);
    };
    // People first, oldest first: as many as are shown beside all that may be turned away.
    for (const Team* team :
         world.containing<Team>("name", keyword, {"computer", false}, count + linkedCount(world, me)))
        consider(*team);
    for (const int id : poolOf(world)) consider(teamOf(world, id));
    return {{"teams", teamsJson(world, found)}, {"keyword", keyword}};
}

// The teams of the platform's accounts that the player knows.
Json searchPlatformFriends(World& world, Team& me, const Request& request) {
    std::vector<const Team*> found;
    for (const std::string& uid : request.texts("veskUids")) {
        if (uid.empty()) continue;
        const Owner* owner = world.findBy<Owner>({"uid", uid});
        const Team* team = owner ? world.find<Team>(owner->id) : nullptr;
        if (team && team->id != me.id && !areFriends(world, me.id, team->id) &&
            std::ranges::find(found, team) == found.end())
            found.push_back(team);
    }
    return {{"teams", teamsJson(world, found)}, {"keyword", ""}};
}

// People who were about lately come first, then the computer-run teams.
Json recommend(World& world, Team& me, const Request&) {
    settle(world, me);
    const int count = tuningOf(world).recommendCount;
    // Those seen last, enough of them that as many remain as are shown beside all that may be turned away.
    const std::vector<Team*> people = world.highest<Team>("seen", count + linkedCount(world, me));
    std::vector<const Team*> found;
    for (const Team* team : people) {
        if (std::ssize(found) < count && isStranger(world, me, *team)) found.push_back(team);
    }
    // Fills only the places that people have left free.
    for (const int id : poolOf(world)) {
        const Team& team = teamOf(world, id);
        if (std::ssize(found) < count && isStranger(world, me, team)) found.push_back(&team);
    }
    return {{"teams", teamsJson(world, found)}};
}

Json inviteInfo(World& world, Team& me, const Request&) {
    // A copy, so that filling in the name leaves the shared tuning text as it was.
    std::string text = tuningOf(world).inviteText;
    for (size_t at = text.find("{teamName}"); at != std::string::npos; at = text.find("{teamName}", at + 1))
        text.replace(at, std::string_view("{teamName}").size(), me.name);
    return {{"smsInviteMsg", text}};
}

// Takes the number of friends as the reward's key; a number that no entry has is refused. Received
// marks are never taken back here, so losing friends and winning them again does not pay twice.
Json receiveReward(World& world, Team& me, const Request& request) {
    const int friendCnt = request.integer("friendCnt");
    const auto& rewards = tuningOf(world).rewards;
    const auto reward = std::ranges::find(rewards, friendCnt, &FriendReward::friendCnt);
    require(reward != rewards.end());
    FriendBook& book = world.of<FriendBook>(me.id);
    require(!hasReceived(book, friendCnt), "ALREADY_RECV_REWARD");
    require(std::ssize(book.friends) >= friendCnt, "NOT_ENOUGH_FRIEND");
    // Noted before granting, so the book already shows the reward as taken when grant runs.
    book.receivedRewards.push_back(friendCnt);
    const Receipt receipt = grant(world, me, reward->reward);
    return teamAndRosterJson(world, me, {{"reward", receipt}});
}

// Updates one side's link, with teamId naming the book's owner, so play calls it once for each
// side. A draw changes only the time and the result; scores and a running title stay.
void score(World& world, FriendLink& link, const Game& game, int teamId) {
    const int winnerId = game.winnerId();
    link.lastMatchAt = world.now;
    if (winnerId == 0) {
        link.lastResult = "DRAW";
        return;
    }
    const bool won = winnerId == teamId;
    link.lastResult = won ? "WIN" : "LOSE";
    ++(won ? link.myScore : link.friendScore);
    // The time stands in the loser's link and marks how long the friend holds the title. With 24
    // hours, a loss at noon runs to noon the next day; beating that friend earlier sets it to 0
    // and ends it at once.
    link.champEndDate = won ? 0 : world.now + tuningOf(world).champHours * kHour;
}

// A friendly match, at once: the player's team is at home, and only the player's team gains or tires.
Json play(World& world, Team& me, const Request& request) {
    const FriendTuning& tuning = tuningOf(world);
    Team& rival = teamOf(world, request.integer("teamId"));
    FriendBook& book = world.of<FriendBook>(me.id);
    // Points into the book's friends vector, so no friend may be added to or removed from this
    // book before score has used it.
    FriendLink* link = book.find(rival.id);
    require(link != nullptr, "NOT_FRIEND");
    const int today = Date(world.now).dayNumber;
    // A new day clears the count before it is tested; otherwise yesterday's full count would block
    // today's first match.
    if (laterDay(book.matchDay, today)) book.matchesToday = 0;
    // With 5 allowed, a count of 4 lets the fifth match through and makes it 5, and the next is
    // refused. Only the player's own book counts; being challenged uses up nothing of the rival's.
    if (book.matchesToday >= tuning.matchesPerDay)
        throw Refusal{"EXCEED_FRIEND_MATCH_COUNT", {{"maxMatchCnt", tuning.matchesPerDay}}};
    ++book.matchesToday;

    const Squad mine(world, me), theirs(world, rival);
    Game game = playGame(world, {.squad = mine}, {.squad = theirs}, {.type = GameType::Friend});
    const int ap = game.isDraw() ? tuning.drawAp : game.isWonBy(me.id) ? tuning.winAp : tuning.loseAp;
    applyGame(world, game, me, {.reward = {.ap = ap}, .wear = false});
    score(world, *link, game, me.id);
    // The rival's book gets the mirrored result: a win here is a LOSE there and raises its
    // friendScore.
    if (FriendLink* theirLink = world.of<FriendBook>(rival.id).find(me.id)) score(world, *theirLink, game, rival.id);
    return {
        {"team", teamJson(world, me)}, {"gameTip", gameTip(world)}, {"gameResult", gameResultJson(world, game, me.id)}};
}

// After what the computer-run teams have done meanwhile, as the friend screens would show it. A team that has never
// looked at its friends has no computer-run team that asks or answers it.
void addFriendBadges(World& world, const MainSummary& summary) {
    // Looks with find first, because settle would make a book for a team that has none.
    if (world.find<FriendBook>(summary.team.id)) settle(world, summary.team);
    summary.info.set("friendReqBadgeNum", sentTo(world, summary.team.id).size());
    const FriendBook* book = world.find<FriendBook>(summary.team.id);
    if (!book) return;
    // Counts the friends who currently hold the title over this team; titles that have run out
    // drop away by comparison with the clock, without being cleared.
    summary.info.set("champBadgeNum", std::ranges::count_if(book->friends, [&](const FriendLink& link) {
                         return link.champEndDate > world.now;
                     }));
}

void addFriendRequestAvailable(World& world, const TeamDetailReply& reply) {
    reply.detail.set("friendReqAvailable", isStranger(world, reply.viewer, reply.team));
}

// Nothing here calls the two functions directly; these objects hand them over as listeners for
// their reply types.
const Listen<MainSummary> badges{addFriendBadges};
const Listen<TeamDetailReply> requestButton{addFriendRequestAvailable};

// The names in braces must match what the handlers read, such as request.integer("teamId") and
// request.integer("friendCnt").
const Routes routes{
    {GET, "/friends", showFriends},
    {GET, "/friends/invite", inviteInfo},
    {GET, "/friends/recommends", recommend},
    {GET, "/friends/requests/@recv", showReceived},
    {GET, "/friends/requests/@send", showSent},
    {POST, "/friends/requests/{teamId}/send", sendRequest},
    {POST, "/friends/requests/{teamId}/cancel", cancelRequest},
    {POST, "/friends/requests/{teamId}/accept", acceptRequest},
    {POST, "/friends/requests/{teamId}/deny", denyRequest},
    {POST, "/friends/search", search},
    {POST, "/friends/search/vesk", searchPlatformFriends},
    {POST, "/friends/rewards/{friendCnt}", receiveReward},
    {GET, "/friends/{teamId}", visit},
    {POST, "/friends/{teamId}/play", play},
    {POST, "/friends/{teamId}/remove", removeFriend},
};

}  // namespace

// The pointer leads into the friends vector and goes stale as soon as a link is added or erased.
// Null means not a friend.
FriendLink* FriendBook::find(int teamId) {
    const auto found = std::ranges::find(friends, teamId, &FriendLink::teamId);
    return found == friends.end() ? nullptr : &*found;
}

// Returns a list of its own, so a caller may change friendships while going through it. Without a
// book it is empty.
std::vector<int> friendIdsOf(World& world, int teamId) {
    std::vector<int> ids;
    if (const FriendBook* book = world.find<FriendBook>(teamId)) {
        for (const FriendLink& link : book->friends) ids.push_back(link.teamId);
    }
    return ids;
}

// Clears open requests in both directions, then adds the missing links, so calling it twice leaves
// one link on each side and keeps existing scores. The friend limit is the caller's to check.
void befriend(World& world, int teamId, int otherId) {
    if (FriendRequest* request = requestBetween(world, teamId, otherId)) world.remove(*request);
    if (FriendRequest* request = requestBetween(world, otherId, teamId)) world.remove(*request);
    for (const auto& [a, b] : {std::pair{teamId, otherId}, std::pair{otherId, teamId}}) {
        FriendBook& book = world.of<FriendBook>(a);
        if (!book.find(b)) book.friends.push_back({.teamId = b, .since = world.now});
    }
}

void settleFriends(World& world, Team& team) {
    settle(world, team);
}

// Reads only the first team's book, which is enough as long as links are added and removed in
// pairs. No book means no friends.
bool areFriends(World& world, int teamId, int otherId) {
    FriendBook* book = world.find<FriendBook>(teamId);
    return book && book->find(otherId);
}

}  // namespace server
