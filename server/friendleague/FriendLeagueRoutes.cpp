/*
 * Answers the friend league requests of one team: listing and opening leagues, joining, leaving,
 * playing, and collecting the prize. Handlers first bring the room they touch up to date with
 * settleFriendLeague, because time alone can add computer-run teams, start, cancel or finish a
 * league; their checks hold only after that. A team's FriendLeagueMember ties it to one room
 * through leagueId, where 0 means none, and also keeps its daily count and open tactic choice. A
 * game takes two requests: play opens the choice and chooseTactic plays it. The route table at the
 * end joins paths to handlers, and a listener adds one flag to the main screen.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "server/base/Secrets.h"
#include "server/base/World.h"
#include "server/friendleague/FriendLeagues.h"
#include "server/http/Request.h"
#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/rules/Events.h"
#include "server/rules/Roster.h"
#include "server/rules/Squad.h"
#include "server/rules/Team.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "server/rules/WireGames.h"
#include "server/rules/Words.h"
#include "server/team/Achievements.h"

namespace server {
namespace {

// Also the answer when the room asked for does not exist, and when a team that is already in a
// league tries to open one.
constexpr char kCannotJoin[] = "CANNOT_JOIN_FRIEND_LEAGUE";
constexpr char kCannotLeave[] = "CANNOT_LEAVE_FRIEND_LEAGUE";
constexpr char kWrongPassword[] = "INVALID_FRIEND_LEAGUE_PASSWORD";
constexpr char kNotInLeague[] = "NOT_EXIST_FRIEND_LEAGUE";
// The text "null", sent as a string and not as a JSON null.
constexpr char kNoImage[] = "null";

const FriendLeagueTuning& tuningOf(World& world) {
    return world.tuning<FriendLeagueTuning>();
}

const FriendLeagueKind& kindOf(World& world, const FriendLeagueRoom& room) {
    // The room keeps only the type's code, so names, fees and prizes come from the tuning as it is
    // now. A code taken out of the tuning while a room still has it makes kind() refuse the
    // requests that need it.
    return tuningOf(world).kind(room.typeCode);
}

// The room that the team is in, brought up to date; null outside one, or once it was given up.
FriendLeagueRoom* roomOf(World& world, Team& me) {
    // Held by reference on purpose: settling may cancel the league, and that clears leagueId in
    // this same record. The second test of leagueId below sees that change.
    FriendLeagueMember& member = world.of<FriendLeagueMember>(me.id);
    if (member.leagueId == 0) return nullptr;
    FriendLeagueRoom& room = world.get<FriendLeagueRoom>(member.leagueId);
    settleFriendLeague(world, room);
    return member.leagueId == 0 ? nullptr : &room;
}

FriendLeagueRoom& currentRoom(World& world, Team& me) {
    FriendLeagueRoom* room = roomOf(world, me);
    // This also refuses a team whose league was cancelled by the settling done a moment ago within
    // this request.
    require(room != nullptr, kNotInLeague);
    return *room;
}

void requireSuitable(World& world, const Team& team, const FriendLeagueKind& kind) {
    // A highOverall of 0 means no limit. The larger of the team's stored value and its present
    // squad counts, so fielding weaker players does not open the door: with a limit of 80, a
    // stored 85 is refused even if the squad is now at 70.
    if (kind.highOverall == 0 || std::max(team.highOverall, Squad(world, team).overall()) <= kind.highOverall) return;
    throw Refusal{"UNSUITABLE_HIGH_OVERALL", Json{{"highOverall", kind.highOverall}}};
}

void requirePassword(const FriendLeagueRoom& room, const std::string& password) {
    // A room without a hash is open to everyone, whatever password the request carries.
    require(room.passwordHash.empty() || matchesPassword(room.passwordHash, password), kWrongPassword);
}

Json leagueJson(World& world, const FriendLeagueRoom& room) {
    const FriendLeagueKind& kind = kindOf(world, room);
    Json league{{"friendLeagueId", room.id},
                {"title", room.title},
                {"teamCnt", std::ssize(room.teamIds)},
                {"typeName", kind.name},
                {"typeCategory", kind.category},
                {"started", room.started},
                {"hasPassword", !room.passwordHash.empty()}};
    // The creator is left out of the reply when no such team is found, so readers must accept a
    // league without one.
    if (Team* creator = world.find<Team>(room.creatorId)) league.set("creator", simpleTeamJson(*creator));
    return league;
}

Json kindJson(const FriendLeagueKind& kind) {
    return {{"typeCode", kind.typeCode},   {"category", kind.category}, {"name", kind.name},
            {"sponsorAp", kind.sponsorAp}, {"joinAp", kind.joinAp},     {"prizes", kind.prizes}};
}

// A null standing means the league has no table yet: the counts are then zero, and the caller
// gives the place to show as the rank.
Json teamLineJson(World& world, int teamId, const Standing* standing, int rank) {
    const Team& team = teamOf(world, teamId);
    return {{"teamId", team.id},
            {"teamName", team.name},
            {"badgeCode", team.badgeCode},
            {"winCnt", standing ? standing->winCnt : 0},
            {"drawCnt", standing ? standing->drawCnt : 0},
            {"loseCnt", standing ? standing->loseCnt : 0},
            {"rank", rank},
            {"overall", Squad(world, team).overall()}};
}

// Leader first once it has started; before that in the order the teams joined.
Json teamsJson(World& world, const FriendLeagueRoom& room) {
    Json teams = Json::array();
    if (!room.started) {
        int place = 0;
        for (const int teamId : room.teamIds) teams.push(teamLineJson(world, teamId, nullptr, ++place));
        return teams;
    }
    for (const Standing& standing : standingsOf(room.teamIds, room.fixtures))
        teams.push(teamLineJson(world, standing.teamId, &standing, standing.rank));
    return teams;
}

// The password is stored hashed, so it is shown only to a request that carried it. The room says how many teams it
// needs by its closing time.
Json waitInfoJson(World& world, Team& me, const FriendLeagueRoom& room, const std::string& password) {
    return {{"league", leagueJson(world, room)},
            {"teams", teamsJson(world, room)},
            {"type", kindJson(kindOf(world, room))},
            {"joined", room.has(me.id)},
            {"creator", room.creatorId == me.id},
            {"closeDate", room.closeAt},
            {"minTeamCnt", tuningOf(world).minTeams},
            {"password", password.empty() ? "null" : password},
            {"rewardImgPath", kNoImage}};
}

// Today's count starts again each league day, and goes on while a clock set back shows an earlier one.
int todayGames(World& world, const FriendLeagueRoom& room, FriendLeagueMember& member) {
    const int day = friendLeagueDay(world, room);
    // This reader also writes: a new league day sets the stored count to zero. Callers therefore
    // need the member record itself and not a copy.
    if (laterDay(member.gameDay, day)) member.todayGames = 0;
    return member.todayGames;
}

// What may still be played today: the daily limit, but never more games than are left.
int todayLimit(World& world, const FriendLeagueRoom& room, FriendLeagueMember& member, int gamesLeft) {
    // With a limit of 5, 3 games played today and 1 left, the result is min(5, 3 + 1) = 4. With
    // none left it equals the games played, so the test "played < limit" fails by itself at the
    // end of the schedule.
    return std::min(tuningOf(world).todayGameLimit, todayGames(world, room, member) + gamesLeft);
}

Json mainInfoJson(World& world, Team& me, const FriendLeagueRoom& room) {
    FriendLeagueMember& member = world.of<FriendLeagueMember>(me.id);
    const std::vector<int> left = gamesLeftOf(room, me.id);
    int total = 0;
    // involves() counts as 0 or 1, which gives the team's games over the whole schedule; taking
    // away those left gives the number already played.
    for (const Fixture& game : room.fixtures) total += game.involves(me.id);
    const int day = friendLeagueDay(world, room);
    Json info{{"league", leagueJson(world, room)},
              {"teams", teamsJson(world, room)},
              {"todayGameCnt", todayGames(world, room, member)},
              {"todayGameLimit", todayLimit(world, room, member, std::ssize(left))},
              {"totalGameCnt", total - std::ssize(left)},
              {"totalGameLimit", total},
              {"day", day},
              {"todayEndDate", room.startedAt + int64_t{day} * tuningOf(world).dayMinutes * kMinute},
              {"rewardImgPath", kNoImage},
              {"finished", room.isFinished()}};
    if (!left.empty()) {
        // gamesLeftOf gives positions in room.fixtures, in order, so the first one is the game
        // that play will offer next.
        const Fixture& next = room.fixtures[static_cast<std::size_t>(left.front())];
        info.set("homeTeam", simpleTeamJson(teamOf(world, next.homeTeamId)));
        info.set("awayTeam", simpleTeamJson(teamOf(world, next.awayTeamId)));
    }
    return info;
}

Json listJson(World& world, Team& me) {
    // Settles the open rooms and tops up the computer's leagues before the list is read. Some
    // rooms may start or be cancelled by this, hence the test in the loop.
    openComputerLeagues(world);
    Json leagues = Json::array();
    for (FriendLeagueRoom* room : world.all<FriendLeagueRoom>({"open", true})) {
        if (!room->started && !room->canceled) leagues.push(leagueJson(world, *room));
    }
    Json reply{{"dataType", "LIST"}, {"leagues", leagues}};
    FriendLeagueMember& member = world.of<FriendLeagueMember>(me.id);
    // Set when a league was cancelled under the team, possibly by the settling in this very
    // request. It is told once and then cleared.
    if (member.leave) {
        reply.set(
            "leaveResult",
            {{"team", teamJson(world, me)}, {"creator", member.leave->creator}, {"returnAp", member.leave->returnAp}});
        member.leave.reset();
    }
    return reply;
}

// The state of the team's friend leagues, as every screen of them asks for it. Only a plain look hands out the day's
// pack, so that the reward popup shows it: once a day of the schedule, and none once the league is over.
Json stateJson(World& world, Team& me, const std::string& password = {}, bool look = false) {
    // The room's state picks one of three replies: LIST outside a league, WAIT before the start,
    // MAIN from then on, also when finished. Settling comes first, so a request that fills the
    // league already gets MAIN.
    FriendLeagueRoom* room = roomOf(world, me);
    if (!room) return listJson(world, me);
    if (!room->started) return {{"dataType", "WAIT"}, {"info", waitInfoJson(world, me, *room, password)}};
    Json reply{{"dataType", "MAIN"}, {"info", mainInfoJson(world, me, *room)}};
    FriendLeagueMember& member = world.of<FriendLeagueMember>(me.id);
    const int day = friendLeagueDay(world, *room);
    const Reward& pack = tuningOf(world).dailyPack;
    if (look && !room->isFinished() && (pack.ap > 0 || pack.cash > 0 || pack.energy > 0 || !pack.items.empty()) &&
        laterDay(member.packDay, day)) {
        // The grant is made while the argument is built, before teamAndRosterJson runs, so the
        // team and roster shown already include the pack.
        reply.merge(teamAndRosterJson(world, me, {{"reward", grant(world, me, pack)}}));
    }
    return reply;
}

Json showState(World& world, Team& me, const Request&) {
    return stateJson(world, me, {}, true);
}

Json showCreateInfo(World& world, Team&, const Request&) {
    std::map<std::string, Json> byCategory;
    for (const FriendLeagueKind& kind : tuningOf(world).types) {
        // The empty list is made only for the first kind of a category; later ones find it and add
        // to it. The map puts categories in alphabetical order, while kinds keep the tuning's
        // order within each.
        auto [found, added] = byCategory.try_emplace(kind.category, Json::array());
        found->second.push(kindJson(kind));
    }
    Json types = Json::object();
    for (auto& [category, list] : byCategory) types.append(category, std::move(list));
    return {{"types", types}, {"createAp", tuningOf(world).createAp}, {"rewardImgPath", kNoImage}};
}

bool isPasswordForm(const FriendLeagueTuning& tuning, const std::string& password) {
    // Both bounds are allowed lengths. An empty password never gets here from create, which takes
    // it as a league without one.
    if (std::ssize(password) < tuning.minPasswordLength || std::ssize(password) > tuning.maxPasswordLength)
        return false;
    return std::all_of(password.begin(), password.end(), [](char c) {
        // Plain ASCII ranges, so the result does not depend on the locale and accented letters are
        // refused.
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

Json create(World& world, Team& me, const Request& request) {
    const FriendLeagueTuning& tuning = tuningOf(world);
    require(roomOf(world, me) == nullptr, kCannotJoin);
    const FriendLeagueKind& kind = tuning.kind(request.text("typeCode"));
    const std::string title =
        readPublicText(world, request, "title", 1, tuning.titleLength, "INVALID_FRIEND_LEAGUE_TITLE_LENGTH");
    const std::string& password = request.text("pwd");
    require(password.empty() || isPasswordForm(tuning, password), kWrongPassword);
    requireSuitable(world, me, kind);
    // Paid after the checks above, so a request they refuse costs nothing. The room records only
    // sponsorAp + joinAp as paid, so createAp is not given back: with 50, 10 and 20 for sponsor,
    // creation and joining, the team pays 80 and can get back 70.
    pay(world, me, {.ap = kind.sponsorAp + tuning.createAp + kind.joinAp});
    FriendLeagueRoom& room = openFriendLeague(world, me, kind, title, password);
    settleFriendLeague(world, room);
    return stateJson(world, me, password).merge({{"team", teamJson(world, me)}});
}

FriendLeagueRoom& roomToLookAt(World& world, const Request& request) {
    FriendLeagueRoom* room = world.find<FriendLeagueRoom>(request.integer("id", 1));
    require(room != nullptr, kCannotJoin);
    // Callers test started, canceled and the number of teams right after this, and those are only
    // current once the room is settled.
    settleFriendLeague(world, *room);
    return *room;
}

Json lookInto(World& world, Team& me, const Request& request) {
    FriendLeagueRoom& room = roomToLookAt(world, request);
    // A started league can be looked into only by its own teams, and they too must give the
    // password.
    require(!room.canceled && (!room.started || room.has(me.id)), kCannotJoin);
    const std::string& password = request.text("pwd");
    requirePassword(room, password);
    return waitInfoJson(world, me, room, password);
}

Json join(World& world, Team& me, const Request& request) {
    FriendLeagueRoom& room = roomToLookAt(world, request);
    const std::string& password = request.text("pwd");
    requirePassword(room, password);
    // roomOf may settle and cancel the team's own old league here, which frees it to join this one
    // in the same request.
    require(roomOf(world, me) == nullptr && !room.started && !room.canceled &&
                std::ssize(room.teamIds) < tuningOf(world).maxTeams,
            kCannotJoin);
    const FriendLeagueKind& kind = kindOf(world, room);
    requireSuitable(world, me, kind);
    pay(world, me, {.ap = kind.joinAp});
    room.teamIds.push_back(me.id);
    // Remembers the price actually paid, so a later refund is right even if the tuning changes in
    // between.
    room.paid[me.id] = kind.joinAp;
    // Replaces the whole member record, so day counts, an open choice or an untold cancellation
    // from an earlier league do not carry over.
    enterFriendLeague(world, me.id, room);
    return stateJson(world, me, password).merge({{"team", teamJson(world, me)}});
}

// Before the start a team may leave and have its AP back; the opener only while nobody else has joined, which gives
// the league up.
Json leave(World& world, Team& me, const Request&) {
    FriendLeagueRoom* room = roomOf(world, me);
    const bool creator = room && room->creatorId == me.id;
    // Settling may have just started the league, so leaving can be refused although it was still
    // waiting when the team last looked.
    if (!room || room->started) throw Refusal{kCannotLeave, Json{{"creator", false}}};
    if (creator && room->teamIds.size() > 1) {
        for (const int teamId : room->teamIds) {
            // Computer-run teams do not hold the opener back; one other person does.
            if (teamId != me.id && !teamOf(world, teamId).computer)
                throw Refusal{kCannotLeave, Json{{"creator", true}}};
        }
    }
    const int returnAp = room->paid.contains(me.id) ? room->paid.at(me.id) : 0;
    earn(me, {.ap = returnAp});
    std::erase(room->teamIds, me.id);
    room->paid.erase(me.id);
    if (creator) {
        // Marks the room as given up for code that still holds it: settleFriendLeague returns at
        // once for a cancelled room.
        room->canceled = true;
        world.remove(*room);
    }
    world.of<FriendLeagueMember>(me.id).leagueId = 0;
    return {{"team", teamJson(world, me)}, {"creator", creator}, {"returnAp", returnAp}};
}

Json play(World& world, Team& me, const Request&) {
    FriendLeagueRoom& room = currentRoom(world, me);
    require(room.started, kNotInLeague);
    FriendLeagueMember& member = world.of<FriendLeagueMember>(me.id);
    const std::vector<int> left = gamesLeftOf(room, me.id);
    // Opening a choice uses up nothing of the day's limit; the count goes up in chooseTactic.
    require(!left.empty() && todayGames(world, room, member) < todayLimit(world, room, member, std::ssize(left)),
            "FRIEND_LEAGUE_GAME_LIMIT");
    requireRosterWithinLimit(world, me);
    // A choice that was left open is offered again.
    if (member.fixtureNo != left.front()) {
        member.fixtureNo = left.front();
        member.offers = offerTactics(world, Squad(world, me));
    }
    const Fixture& next = room.fixtures[static_cast<std::size_t>(member.fixtureNo)];
    const Squad mine(world, me),
        theirs(world, teamOf(world, next.homeTeamId == me.id ? next.awayTeamId : next.homeTeamId));
    return ladderMatchJson(world, nameOf(GameType::FriendLeague), mine, theirs, keyPlayersOf(member.offers),
                           world.now + tuningOf(world).tacticSeconds * kSecond);
}

Json chooseTactic(World& world, Team& me, const Request& request) {
    FriendLeagueRoom& room = currentRoom(world, me);
    FriendLeagueMember& member = world.of<FriendLeagueMember>(me.id);
    const std::vector<int> left = gamesLeftOf(room, me.id);
    // The open choice must still be the team's next game. The rival may have played the same
    // fixture in the meantime, or the last day may have ended and the server played it.
    require(member.fixtureNo >= 0 && !left.empty() && left.front() == member.fixtureNo, "INVALID_FRIEND_LEAGUE_STATUS");
    const std::optional<KeyTactic> tactic = chosenTactic(member.offers, request.integer("number"));
    // Called for its effect alone: on a new day the old count must go to zero before this game is
    // added. A game that the rival starts is not counted for this team.
    todayGames(world, room, member);
    ++member.todayGames;
    Json result = playFriendLeagueGame(world, room, member.fixtureNo, me, tactic);
    // Closes the choice, so sending the same request again is refused instead of playing the next
    // game.
    member.fixtureNo = -1;
    member.offers.clear();
    // If this was the last game left to any person, settling now plays the remaining games between
    // computer-run teams, and the league can be finished at once.
    settleFriendLeague(world, room);
    return {{"team", teamJson(world, me)}, {"gameTip", gameTip(world)}, {"gameResult", std::move(result)}};
}

Json showSchedule(World& world, Team& me, const Request&) {
    FriendLeagueRoom& room = currentRoom(world, me);
    Json atkGames = Json::array(), defGames = Json::array();
    for (const Fixture& game : room.fixtures) {
        // Home games are listed as attack and away games as defence.
        if (game.homeTeamId == me.id) atkGames.push(Json(game));
        if (game.awayTeamId == me.id) defGames.push(Json(game));
    }
    return {{"teams", teamsJson(world, room)}, {"atkGames", atkGames}, {"defGames", defGames}};
}

Json finish(World& world, Team& me, const Request&) {
    FriendLeagueRoom& room = currentRoom(world, me);
    require(room.isFinished(), "INVALID_FRIEND_LEAGUE_STATUS");
    const FriendLeagueKind& kind = kindOf(world, room);
    const std::vector<Standing> table = standingsOf(room.teamIds, room.fixtures);
    // At least three teams are shown even with fewer prizes, but never more than took part: 2
    // prizes and 8 teams give 3 lines and 2 prizes.
    const std::size_t rankers = std::min(table.size(), std::max<std::size_t>(kind.prizes.size(), 3));
    Json topRankers = Json::array();
    std::vector<int> prizes;
    for (std::size_t i = 0; i < rankers; ++i) {
        topRankers.push(teamLineJson(world, table[i].teamId, &table[i], table[i].rank));
        if (i < kind.prizes.size()) prizes.push_back(kind.prizes[i]);
    }
    const int rank = standingOf(table, me.id).rank;
    // Ranks start at 1 and prizes at index 0. With prizes of 300 and 100, rank 2 gets 100 and rank
    // 3 gets 0.
    const int myPrize = rank <= std::ssize(kind.prizes) ? kind.prizes[static_cast<std::size_t>(rank - 1)] : 0;
    earn(me, {.ap = myPrize});
    // Makes the prize a single payment, since a second request finds no room. The team stays in
    // the room's own list, so the table is unchanged for those who have yet to collect.
    world.of<FriendLeagueMember>(me.id).leagueId = 0;
    publish(world, Deed{me, "FRIEND_LEAGUE"});
    if (rank == 1) publish(world, Deed{me, "FRIEND_LEAGUE_WIN"});
    return {{"team", teamJson(world, me)}, {"league", leagueJson(world, room)},
            {"topRankers", topRankers},    {"prizes", prizes},
            {"myPrize", myPrize},          {"completeAchvs", completeAchievements(world, me)}};
}

// Read as it stands: the main screen does not settle the league, whose games are over with its last day.
void addFriendLeagueInfo(World& world, const MainSummary& summary) {
    // Looks without creating, so a team with no friend league record gets no flag at all rather
    // than a false one.
    const FriendLeagueMember* member = world.find<FriendLeagueMember>(summary.team.id);
    if (!member || member->leagueId == 0) return;
    FriendLeagueRoom* room = world.find<FriendLeagueRoom>(member->leagueId);
    if (!room || !room->started || world.now >= friendLeagueEnd(world, *room)) return;
    // Fetched again as changeable, because todayGames may reset the count for a new day.
    FriendLeagueMember& mine = world.of<FriendLeagueMember>(summary.team.id);
    const std::vector<int> left = gamesLeftOf(*room, summary.team.id);
    summary.info.set("friendLeagueAvailable",
                     todayGames(world, *room, mine) < todayLimit(world, *room, mine, std::ssize(left)));
}

const Listen summary{addFriendLeagueInfo};

// The names in braces must match what the handlers read: id in roomToLookAt and number in
// chooseTactic.
const Routes routes{
    {GET, "/friendLeagues", showState},
    {GET, "/friendLeagues/@new", showCreateInfo},
    {POST, "/friendLeagues/@new", create},
    {POST, "/friendLeagues/@current/leave", leave},
    {POST, "/friendLeagues/@current/finish", finish},
    {POST, "/friendLeagues/@current/play", play},
    {POST, "/friendLeagues/@current/tactics/{number}", chooseTactic},
    {GET, "/friendLeagues/@current/schedule", showSchedule},
    {POST, "/friendLeagues/{id}", lookInto},
    {POST, "/friendLeagues/{id}/join", join},
};

}  // namespace
}  // namespace server
