#pragma once

#include <memory>
#include <string>
#include <vector>

// What the challenge's screens are built from.
namespace dugout {

class JSONNode;
struct PlayerRecord;
struct Reward;
struct SimplePlayer;

// A line of the challenge's table.
struct PvpRecord {
    explicit PvpRecord(const JSONNode& node);

    std::string teamName;
    std::string badgeCode;
    int winCnt, drawCnt, loseCnt;
    int pvpPoint;
    int rank;
    bool me;  // The player's own team.
};

struct PvpRecentGame {
    enum class Result { WIN, DRAW, LOSE };

    explicit PvpRecentGame(const JSONNode& node);

    std::string date;
    std::string otherTeamName;
    std::string otherBadgeCode;
    int homeScore, awayScore;
    Result winStatus;
};

struct RecentCounts {
    int win = 0, draw = 0, lose = 0;
};
RecentCounts countResults(const std::vector<std::shared_ptr<PvpRecentGame>>& games);

struct PvpGameInfo {
    explicit PvpGameInfo(const JSONNode& node);

    std::vector<std::shared_ptr<PvpRecord>> ranks;
    std::shared_ptr<PvpRecord> record;
    std::shared_ptr<SimplePlayer> pitcher;
    std::shared_ptr<PlayerRecord> pitcherRecord;
    std::vector<std::shared_ptr<PvpRecentGame>> recentGames;
    bool autoLoaded;
    int64_t endDate;
    std::shared_ptr<Reward> reward;         // Of the last season; null when there is none.
    std::shared_ptr<PvpRecord> prevRecord;  // With the reward only.
    int useTicketCnt;
};

// The competition's dates.
struct Competition {
    explicit Competition(const JSONNode& node);

    int64_t startDate, endDate;
    std::string dateStr;
};

// A line of the competition's table is one of the challenge's without points; rank 0 has played no game.
using CompetitionRecord = PvpRecord;

struct CompetitionGameInfo {
    explicit CompetitionGameInfo(const JSONNode& node);

    Competition competition;
    int dropLoseCnt;
    std::vector<std::shared_ptr<CompetitionRecord>> ranks;
    std::shared_ptr<CompetitionRecord> record;
    std::shared_ptr<SimplePlayer> pitcher;
    std::shared_ptr<PlayerRecord> pitcherRecord;
    std::vector<std::shared_ptr<PvpRecentGame>> recentGames;
    bool dropped;
    bool autoLoaded;
    std::shared_ptr<Reward> reward;                   // Of a finished event; null when there is none.
    std::shared_ptr<CompetitionRecord> rewardRecord;  // With the reward only.
    int useTicketCnt;
};

}  // namespace dugout
