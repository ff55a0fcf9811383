#include "server/friendleague/FriendLeagues.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "server/base/Secrets.h"
#include "server/base/World.h"
#include "server/live/Games.h"
#include "server/rules/Squad.h"
#include "server/rules/Team.h"
#include "server/rules/TeamMaker.h"

namespace server {
namespace {

const FriendLeagueTuning& tuningOf(World& world) {
    return world.tuning<FriendLeagueTuning>();
}

/// The computer-run teams that open and join leagues, by strength. They are shared, since nothing of a friend
/// league changes a computer-run team: a game between two of them is only scored, and one against a person changes
/// the person's team alone.
struct FriendLeaguePool {
    static constexpr auto kKind = "friendLeaguePool";
    int id = 0;
    std::map<int, std::vector<int>> teamIds;
    FIELDS(id, teamIds)
};

// A team of that strength for a league that holds `taken`: one that is not among them, and that no other waiting league
// has if the pool has one; a new one while the pool has fewer than it keeps, or none other would do.
Team& computerTeamFor(World& world, const std::vector<int>& taken, int strength) {
    std::vector<int>& kept = world.of<FriendLeaguePool>().teamIds[strength];
    std::set<int> waiting;
    for (const FriendLeagueRoom* other : world.all<FriendLeagueRoom>({"open", true}))
        waiting.insert(other->teamIds.begin(), other->teamIds.end());
    std::vector<int> idle, busy;
    for (const int teamId : kept) {
        if (std::find(taken.begin(), taken.end(), teamId) == taken.end())
            (waiting.contains(teamId) ? busy : idle).push_back(teamId);
    }
    if (!idle.empty()) return teamOf(world, world.random.pick(idle));
    if (std::ssize(kept) < tuningOf(world).computerPool || busy.empty()) {
        Team& made = makeComputerTeam(world, strength);
        kept.push_back(made.id);
        return made;
    }
    return teamOf(world, world.random.pick(busy));
}

void addComputerTeam(World& world, FriendLeagueRoom& room) {
    const FriendLeagueTuning& tuning = tuningOf(world);
    const int strength = tuning.strength + tuning.strengthStep * (room.computersJoined % 8);
    room.teamIds.push_back(computerTeamFor(world, room.teamIds, strength).id);
    ++room.computersJoined;
}

void start(World& world, FriendLeagueRoom& room, Time at) {
    std::vector<int> teamIds = room.teamIds;
    world.random.shuffle(teamIds);
    room.fixtures = roundRobin(teamIds, tuningOf(world).legs);
    room.started = true;
    room.startedAt = at;
}

// Everybody who paid has it back, and hears of it with the next list; nothing names the league after that.
void cancel(World& world, FriendLeagueRoom& room) {
    room.canceled = true;
    world.remove(room);
    for (const int teamId : room.teamIds) {
        Team& team = teamOf(world, teamId);
        if (team.computer) continue;
        const int returnAp = room.paid.contains(teamId) ? room.paid.at(teamId) : 0;
        team.ap += returnAp;
        FriendLeagueMember& member = world.of<FriendLeagueMember>(teamId);
        member.leagueId = 0;
        member.fixtureNo = -1;
        member.leave = FriendLeagueLeave{.returnAp = returnAp, .creator = teamId == room.creatorId};
    }
}

bool isComputerGame(World& world, const Fixture& game) {
    return teamOf(world, game.homeTeamId).computer && teamOf(world, game.awayTeamId).computer;
}

// Of the games between computer-run teams, those of the rounds that today's limit has reached; all of them once
// nobody else has a game left. Once the last day is over, the server plays the people's games left as well, as it
// plays the computer's: the table is finished and the prizes are paid as usual.
void playDueGames(World& world, FriendLeagueRoom& room) {
    const bool over = world.now >= friendLeagueEnd(world, room);
    bool peopleDone = true;
    for (const Fixture& game : room.fixtures)
        peopleDone = peopleDone && (game.isFinished() || isComputerGame(world, game));
    const int dueRound = friendLeagueDay(world, room) * tuningOf(world).todayGameLimit;
    for (Fixture& game : room.fixtures) {
        if (game.isFinished()) continue;
        if (!over && ((!peopleDone && game.roundNo > dueRound) || !isComputerGame(world, game))) continue;
        const Squad home(world, teamOf(world, game.homeTeamId)), away(world, teamOf(world, game.awayTeamId));
        const Game played =
            playGame(world, {.squad = home}, {.squad = away}, {.type = GameType::FriendLeague, .watchable = false});
        game.finish(played.home.runs, played.away.runs);
    }
}

bool hasPeople(World& world, const FriendLeagueRoom& room) {
    return std::any_of(room.teamIds.begin(), room.teamIds.end(),
                       [&](int teamId) { return !teamOf(world, teamId).computer; });
}

// A title is held by every league that is waiting or under way.
bool isTitleHeld(World& world, const std::string& title) {
    for (const FriendLeagueRoom* room : world.all<FriendLeagueRoom>()) {
        if (room->title == title && !room->canceled && !room->isFinished()) return true;
    }
    return false;
}

// One of the computer's titles that no league holds; once they all are, one of them with a number.
std::string freeComputerTitle(World& world) {
    std::vector<std::string> titles = tuningOf(world).computerTitles;
    world.random.shuffle(titles);
    for (int number = 1;; ++number) {
        for (const std::string& title : titles) {
            std::string numbered = number == 1 ? title : fmt::format("{} {}", title, number);
            if (!isTitleHeld(world, numbered)) return numbered;
        }
    }
}

}  // namespace

const FriendLeagueKind& FriendLeagueTuning::kind(const std::string& typeCode) const {
    const auto found = std::find_if(types.begin(), types.end(),
                                    [&](const FriendLeagueKind& kind) { return kind.typeCode == typeCode; });
    require(found != types.end());
    return *found;
}

bool FriendLeagueRoom::has(int teamId) const {
    return std::find(teamIds.begin(), teamIds.end(), teamId) != teamIds.end();
}

bool FriendLeagueRoom::isFinished() const {
    return started &&
           std::all_of(fixtures.begin(), fixtures.end(), [](const Fixture& game) { return game.isFinished(); });
}

void enterFriendLeague(World& world, int teamId, const FriendLeagueRoom& room) {
    world.of<FriendLeagueMember>(teamId) = FriendLeagueMember{.id = teamId, .leagueId = room.id};
}

FriendLeagueRoom& openFriendLeague(World& world, Team& creator, const FriendLeagueKind& kind, const std::string& title,
                                   const std::string& password) {
    const FriendLeagueTuning& tuning = tuningOf(world);
    FriendLeagueRoom& room = world.add(FriendLeagueRoom{
        .title = title,
        .typeCode = kind.typeCode,
        .creatorId = creator.id,
        .passwordHash = password.empty() ? std::string() : hashPassword(password),
        .closeAt = world.now + tuning.waitMinutes * kMinute,
        .nextComputerAt = world.now + tuning.computerJoinSeconds * kSecond,
        .teamIds = {creator.id},
        .paid = {{creator.id, kind.sponsorAp + kind.joinAp}},
    });
    // The title that a person gives is his: a computer's league that nobody has joined yet takes another.
    if (!creator.computer) {
        enterFriendLeague(world, creator.id, room);
        for (FriendLeagueRoom* other : world.all<FriendLeagueRoom>({"open", true})) {
            if (other != &room && other->title == title && teamOf(world, other->creatorId).computer &&
                !hasPeople(world, *other)) {
                other->title = freeComputerTitle(world);
            }
        }
    }
    return room;
}

void settleFriendLeague(World& world, FriendLeagueRoom& room) {
    if (room.canceled) return;
    const FriendLeagueTuning& tuning = tuningOf(world);
    if (!room.started) {
        const int maxTeams = tuning.maxTeams;
        while (std::ssize(room.teamIds) < maxTeams && room.computersJoined < tuning.computerTeams &&
               room.nextComputerAt <= std::min(world.now, room.closeAt)) {
            addComputerTeam(world, room);
            room.nextComputerAt += tuning.computerJoinSeconds * kSecond;
        }
        if (std::ssize(room.teamIds) >= maxTeams) {
            start(world, room, std::min(world.now, room.closeAt));
        } else if (world.now >= room.closeAt) {
            if (hasPeople(world, room) && std::ssize(room.teamIds) >= tuning.minTeams) {
                start(world, room, room.closeAt);
            } else {
                cancel(world, room);
                return;
            }
        } else {
            return;
        }
    }
    playDueGames(world, room);
}

void openComputerLeagues(World& world) {
    const FriendLeagueTuning& tuning = tuningOf(world);
    int open = 0;
    for (FriendLeagueRoom* room : world.all<FriendLeagueRoom>({"open", true})) {
        settleFriendLeague(world, *room);
        open += !room->started && !room->canceled && teamOf(world, room->creatorId).computer;
    }
    std::vector<const FriendLeagueKind*> kinds;
    for (const FriendLeagueKind& kind : tuning.types) {
        if (kind.highOverall == 0) kinds.push_back(&kind);
    }
    if (kinds.empty() || tuning.computerTitles.empty()) return;
    for (; open < tuning.computerLeagues; ++open) {
        Team& creator = computerTeamFor(world, {}, tuning.strength);
        openFriendLeague(world, creator, *world.random.pick(kinds), freeComputerTitle(world), {});
    }
}

int friendLeagueDays(World& world, const FriendLeagueRoom& room) {
    if (!room.started) return 0;
    int rounds = 1;
    for (const Fixture& game : room.fixtures) rounds = std::max(rounds, game.roundNo);
    const int limit = std::max(tuningOf(world).todayGameLimit, 1);
    return (rounds + limit - 1) / limit;
}

int friendLeagueDay(World& world, const FriendLeagueRoom& room) {
    if (!room.started) return 0;
    const Time dayLength = tuningOf(world).dayMinutes * kMinute;
    const auto day = std::max<Time>(world.now - room.startedAt, 0) / dayLength + 1;
    return static_cast<int>(std::min<Time>(day, friendLeagueDays(world, room)));
}

Time friendLeagueEnd(World& world, const FriendLeagueRoom& room) {
    return room.startedAt + Time{friendLeagueDays(world, room)} * tuningOf(world).dayMinutes * kMinute;
}

std::vector<int> gamesLeftOf(const FriendLeagueRoom& room, int teamId) {
    std::vector<int> left;
    for (int i = 0; i < std::ssize(room.fixtures); ++i) {
        const Fixture& game = room.fixtures[static_cast<std::size_t>(i)];
        if (!game.isFinished() && game.involves(teamId)) left.push_back(i);
    }
    return left;
}

Json playFriendLeagueGame(World& world, FriendLeagueRoom& room, int fixtureNo, Team& me,
                          const std::optional<KeyTactic>& tactic, bool watched) {
    Fixture& fixture = room.fixtures.at(static_cast<std::size_t>(fixtureNo));
    Team& home = teamOf(world, fixture.homeTeamId);
    Team& away = teamOf(world, fixture.awayTeamId);
    Team& rival = &home == &me ? away : home;
    const Squad hosts(world, home), visitors(world, away);
    const Squad& theirs = &home == &me ? visitors : hosts;
    const std::vector<KeyTactic> theirOffers = offerTactics(world, theirs);
    const std::optional<KeyTactic> theirTactic = world.random.pick(theirOffers);
    const bool atHome = &home == &me;
    Game game = playGame(world, {.squad = hosts, .tactic = atHome ? tactic : theirTactic},
                         {.squad = visitors, .tactic = atHome ? theirTactic : tactic},
                         {.type = GameType::FriendLeague, .watchable = watched});
    fixture.finish(game.home.runs, game.away.runs);
    const FriendLeagueTuning& tuning = tuningOf(world);
    applyGame(world, game, me,
              {.reward = {.ap = game.isWonBy(me.id) ? tuning.winAp : tuning.loseAp}, .rotation = true});
    if (!rival.computer) applyGame(world, game, rival, {.experience = false, .wear = false, .deeds = false});
    return watched ? gameResultJson(world, game, me.id) : Json();
}

}  // namespace server
