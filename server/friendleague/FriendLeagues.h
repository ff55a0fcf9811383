#pragma once

#include "server/live/Tactics.h"
#include "server/rules/Reward.h"
#include "server/rules/RoundRobin.h"

// Small private leagues that a team opens and others join, with or without a password. Computer-run teams take the
// places that people leave empty while the league waits. Once it starts everybody meets everybody, a few games a
// day, and the final table pays the prizes of the league's kind.
namespace server {

struct Team;

struct FriendLeagueKind {
    std::string typeCode, category, name;
    /// Paid by the team that opens it, and by every team that joins, the opener too.
    int sponsorAp = 0, joinAp = 0;
    /// AP by final rank, from first place on.
    std::vector<int> prizes;
    /// A team whose best overall is higher may not take part; 0 for none.
    int highOverall = 0;
    FIELDS(typeCode, category, name, sponsorAp, joinAp, prizes, highOverall)
};

struct FriendLeagueTuning {
    static constexpr auto kFile = "friendleague.json";
    int createAp = 0;
    int maxTeams = 10;
    /// A league starts at its closing time with at least this many teams, or at once when it is full.
    int minTeams = 4;
    int waitMinutes = 60;
    /// While it waits, one computer-run team joins each period, up to `computerTeams` of them.
    int computerJoinSeconds = 120;
    int computerTeams = 6;
    int strength = 56, strengthStep = 2;
    int legs = 1;
    int dayMinutes = 1440;
    int todayGameLimit = 3;
    int tacticSeconds = 20;
    int winAp = 0, loseAp = 0;
    /// Handed out on the first look at a running league each of its days.
    Reward dailyPack;
    /// How many open leagues of computer-run teams the list keeps, with the titles they are given.
    int computerLeagues = 0;
    std::vector<std::string> computerTitles;
    /// How many computer-run teams of each strength all leagues share.
    int computerPool = 3;
    int titleLength = 16;
    int minPasswordLength = 4, maxPasswordLength = 8;
    std::vector<FriendLeagueKind> types;
    FIELDS(createAp, maxTeams, minTeams, waitMinutes, computerJoinSeconds, computerTeams, strength, strengthStep, legs,
           dayMinutes, todayGameLimit, tacticSeconds, winAp, loseAp, dailyPack, computerLeagues, computerTitles,
           computerPool, titleLength, minPasswordLength, maxPasswordLength, types)

    /// Refuses the request when there is none of that code.
    const FriendLeagueKind& kind(const std::string& typeCode) const;
};

struct FriendLeagueRoom {
    static constexpr auto kKind = "friendLeague";
    int id = 0;
    std::string title, typeCode;
    int creatorId = 0;
    /// Empty for a league without a password.
    std::string passwordHash;
    Time closeAt = 0, nextComputerAt = 0;
    /// In the order they joined.
    std::vector<int> teamIds;
    /// AP that each team has paid, to be given back should it leave before the start.
    std::map<int, int> paid;
    int computersJoined = 0;
    bool started = false, canceled = false;
    Time startedAt = 0;
    std::vector<Fixture> fixtures;
    FIELDS(id, title, typeCode, creatorId, passwordHash, closeAt, nextComputerAt, teamIds, paid, computersJoined,
           started, canceled, startedAt, fixtures)

    Keys keys() const { return {{"open", !started && !canceled}}; }

    bool has(int teamId) const;
    bool isFinished() const;
};

/// What the league has told a team of how it left, shown with the next list.
struct FriendLeagueLeave {
    int returnAp = 0;
    bool creator = false;
    FIELDS(returnAp, creator)
};

/// A team's part in friend leagues.
struct FriendLeagueMember {
    static constexpr auto kKind = "friendLeagueMember";
    int id = 0;
    /// 0 outside any league.
    int leagueId = 0;
    /// The league day of `todayGames`, and of the last daily pack.
    int gameDay = 0, todayGames = 0, packDay = 0;
    /// The game whose key player is being chosen, by its place in the schedule; -1 for none.
    int fixtureNo = -1;
    std::vector<KeyTactic> offers;
    std::optional<FriendLeagueLeave> leave;
    FIELDS(id, leagueId, gameDay, todayGames, packDay, fixtureNo, offers, leave)
};

/// The team takes its place in the league, with its day count and packs starting afresh.
void enterFriendLeague(World& world, int teamId, const FriendLeagueRoom& room);
/// A new league that the team opens, after the checks and payment of the create route. A computer's league that
/// nobody has joined gives up the title that a person takes.
FriendLeagueRoom& openFriendLeague(World& world, Team& creator, const FriendLeagueKind& kind, const std::string& title,
                                   const std::string& password);
/// Open leagues of computer-run teams, so that there is always one to join, under titles that no league holds.
void openComputerLeagues(World& world);
/// Computer-run teams join, and the league starts or is given up when its time comes; one that nobody but
/// computer-run teams has joined is given up, and a league given up is gone; a running league plays the
/// games between computer-run teams that are due, and once its last day is over every game still left.
void settleFriendLeague(World& world, FriendLeagueRoom& room);
/// How many days the schedule takes at the daily limit; 0 before the start.
int friendLeagueDays(World& world, const FriendLeagueRoom& room);
/// From 1 to the last day of the schedule, and 0 before the start.
int friendLeagueDay(World& world, const FriendLeagueRoom& room);
/// When the last day of the schedule ends.
Time friendLeagueEnd(World& world, const FriendLeagueRoom& room);
/// The team's games still to play, in schedule order, by their place in the schedule.
std::vector<int> gamesLeftOf(const FriendLeagueRoom& room, int teamId);
/// Plays a game of the schedule, with the tactics of the sides' choice; the first team is the one that asked for it.
/// Returns the game's result for that team.
Json playFriendLeagueGame(World& world, FriendLeagueRoom& room, int fixtureNo, Team& me,
                          const std::optional<KeyTactic>& tactic, bool watched = true);

}  // namespace server
