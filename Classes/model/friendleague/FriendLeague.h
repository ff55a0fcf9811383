#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Team.h"

// What the friend-league screens are built from: a league, its kinds, its teams, games and the replies around them.
namespace dugout {

class JSONNode;
struct CompleteAchv;

struct FriendLeague {
    explicit FriendLeague(const JSONNode& node);

    // The most teams a league holds.
    static int getMaxTeamCnt() { return 10; }

    int friendLeagueId;
    std::string title;
    int teamCnt;  // Joined so far.
    std::string typeName;
    std::string typeCategory;
    bool started;
    bool hasPassword;
    std::shared_ptr<SimpleTeam> creator;  // May be missing.
};

// A kind of league that can be opened.
struct FriendLeagueType {
    explicit FriendLeagueType(const JSONNode& node);

    // The sum of the prizes is above 0.
    bool existPrize() const;

    static const std::shared_ptr<FriendLeagueType> EMPTY;

    std::string typeCode;
    std::string category;
    std::string name;
    int sponsorAp;            // Paid by the team that opens it.
    int joinAp;               // Paid by every team that joins, the opener too.
    std::vector<int> prizes;  // By final rank, from first place on.
};

// A team's line in a league.
struct FriendLeagueTeam {
    explicit FriendLeagueTeam(const JSONNode& node);

    int getWinScore() const { return winCnt; }

    static const std::shared_ptr<FriendLeagueTeam> EMPTY;

    int teamId;
    std::string teamName;
    std::string badgeCode;
    int winCnt, drawCnt, loseCnt;
    int rank;
    int overall;
};

struct FriendLeagueGame {
    explicit FriendLeagueGame(const JSONNode& node);

    bool isFinished() const { return status == "FINISHED"; }

    int homeTeamId, awayTeamId;
    int homeScore, awayScore;
    std::string status;
};

using FriendLeagueTypes = std::vector<std::shared_ptr<FriendLeagueType>>;

struct FriendLeagueCreateInfo {
    explicit FriendLeagueCreateInfo(const JSONNode& node);

    // The first of that code, or EMPTY.
    std::shared_ptr<FriendLeagueType> getType(const std::string& typeCode) const;
    // The category's last, or EMPTY.
    std::shared_ptr<FriendLeagueType> getDefaultType(const std::string& category) const;

    std::map<std::string, FriendLeagueTypes> types;  // By category.
    int createAp;
    std::string rewardImgPath;
};

struct FriendLeagueList {
    explicit FriendLeagueList(const JSONNode& node);

    // False for a league that is not listed.
    bool hasPassword(int friendLeagueId) const;

    std::vector<std::shared_ptr<FriendLeague>> leagues;
};

struct FriendLeagueLeaveResult {
    explicit FriendLeagueLeaveResult(const JSONNode& node);

    std::shared_ptr<Team> team;
    bool creator;
    int returnAp;  // Given back.
};

// A league before it starts.
struct FriendLeagueWaitInfo {
    explicit FriendLeagueWaitInfo(const JSONNode& node);

    bool isPasswordVisible() const { return !password.empty(); }

    std::shared_ptr<FriendLeague> league;
    std::vector<std::shared_ptr<FriendLeagueTeam>> teams;
    std::shared_ptr<FriendLeagueType> type;
    bool joined;   // The player's team is in it.
    bool creator;  // The player's team opened it.
    int64_t closeDate;
    int minTeamCnt;        // Fewer teams at the closing time give the league up; 0 when not said.
    std::string password;  // Only where the player may see it.
    std::string rewardImgPath;
};

// A league under way.
struct FriendLeagueMainInfo {
    explicit FriendLeagueMainInfo(const JSONNode& node);

    // Today's games are not used up. A finished league may still count as playable.
    bool isPlayable() const { return todayGameCnt < todayGameLimit; }
    // 0 for a team that is not in the standings.
    int getRank(int teamId) const;

    std::shared_ptr<FriendLeague> league;
    std::vector<std::shared_ptr<FriendLeagueTeam>> teams;  // Leader first.
    int todayGameCnt, todayGameLimit;
    int totalGameCnt, totalGameLimit;
    int day;
    int64_t todayEndDate;
    std::shared_ptr<SimpleTeam> homeTeam, awayTeam;  // The next game, when there is one.
    std::string rewardImgPath;
    bool finished;  // Every game is played.
};

// The player's games: at home (attack) and away (defence).
struct FriendLeagueSchedule {
    explicit FriendLeagueSchedule(const JSONNode& node);

    std::shared_ptr<FriendLeagueTeam> findTeam(int teamId) const;

    std::vector<std::shared_ptr<FriendLeagueTeam>> teams;
    std::vector<std::shared_ptr<FriendLeagueGame>> atkGames;
    std::vector<std::shared_ptr<FriendLeagueGame>> defGames;
    int finishedCnt = 0;
    int totalCnt = 0;
    int nextAtkRound = 1;  // The round of the first attack game still to play.
};

struct FriendLeagueFinishResult {
    explicit FriendLeagueFinishResult(const JSONNode& node);

    // Some prize is above 0.
    bool existPrize() const;

    std::shared_ptr<Team> team;
    std::shared_ptr<FriendLeague> league;
    std::vector<std::shared_ptr<FriendLeagueTeam>> topRankers;
    std::vector<int> prizes;  // One per top ranker; there may be fewer.
    int myPrize;
    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs;
};

}  // namespace dugout
