#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/PosPlayerId.h"

namespace dugout {

struct CompleteAchv;
struct Reward;
struct SimplePlayer;
struct SimpleTeam;
class TeamRoster;

// A player's season before this game.
struct PlayerSeasonRecord {
    PlayerSeasonRecord() = default;
    explicit PlayerSeasonRecord(const JSONNode& node);

    int playerId = 0;
    float batAvg = 0;
    int batHr = 0, batRbi = 0, batSb = 0;
    int pitW = 0, pitL = 0, pitH = 0, pitS = 0;
    float pitEra = 0;
    int pitBb = 0, pitK = 0;
};

// A player's line of the box score.
struct PlayerGameRecord {
    PlayerGameRecord() = default;
    explicit PlayerGameRecord(const JSONNode& node);

    // Innings pitched as shown: 20 outs are "6.2", 21 are "7".
    std::string getIpStr() const;

    int playerId = 0;
    int batAb = 0, batR = 0, batHit = 0, batRbi = 0, batBb = 0, batSo = 0, batHr = 0;
    int pitIp = 0;  // Outs.
    int pitHit = 0, pitR = 0, pitBb = 0, pitK = 0, pitHr = 0;
    int pitW = 0, pitL = 0, pitH = 0, pitS = 0;  // Not 0 for the pitcher credited with it.
};

struct InningPlayerRecord {
    explicit InningPlayerRecord(const JSONNode& node);

    int playerId;
    int inning;
    bool bottom;
    int no;  // The player's count of such plays this season.
};

struct HomerunRecord : InningPlayerRecord {
    explicit HomerunRecord(const JSONNode& node);

    int run;
};

struct OtherGameResult {
    explicit OtherGameResult(const JSONNode& node);

    std::string homeBadgeCode, homeTeamName;
    std::string awayBadgeCode, awayTeamName;
    int homeScore, awayScore;
};

struct GameResultTactic {
    explicit GameResultTactic(const JSONNode& node);

    int playerId;
    std::string title;
    std::string descr;
    bool canceled;
};

// Level and experience before the game, and what the game added.
struct PlayerExp {
    explicit PlayerExp(const JSONNode& node);

    int playerId;
    int lv, maxLv;
    bool lvUp;
    int exp, nextExp;
    int gameExp, momExp;
};

// One side of a game.
struct GameResultTeamSet {
    static constexpr size_t kBatters = 9;

    // Reads the result's keys that begin with `side`, "home" or "away".
    GameResultTeamSet(const JSONNode& result, const std::string& side);

    // Null for an unknown id.
    std::shared_ptr<SimplePlayer> findPlayer(int playerId) const;
    std::shared_ptr<SimplePlayer> getStartingPitcher() const;
    // The first nine of `fielderIds`.
    std::vector<int> getBattingOrder() const;
    // "SP" for a starter by trade, "CP" for this side's closer, else "RP".
    const char* getPitcherRole(const SimplePlayer& pitcher) const;
    // Zeros for a player without a record.
    PlayerSeasonRecord getSeasonRecord(int playerId) const;
    PlayerGameRecord getGameRecord(int playerId) const;

    std::map<int, std::shared_ptr<SimplePlayer>> players;
    std::map<int, std::shared_ptr<PlayerSeasonRecord>> seasonRecords;
    std::map<int, std::shared_ptr<PlayerGameRecord>> gameRecords;
    std::vector<int> fielderIds;  // In batting order.
    std::vector<int> pitcherIds;  // In order of appearance.
    std::vector<PosPlayerId> startings;
    int cpId;
    std::string fgColor;  // "(r,g,b)"
    std::string bgColor;
    int point = 0;  // These two only in the ladder.
    int pointDelta = 0;
};

// A game as the server played it.
struct GameResult {
    enum class WinStatus { WIN, LOSE, DRAW };

    explicit GameResult(const JSONNode& node);

    // The key's text, or `fallback` when it is empty or "null".
    static std::string getColor(const JSONNode& node, const std::string& key, const char* fallback);
    // Each element of the array under its player id; a later one replaces an earlier.
    template <class Record>
    static void parseData(std::map<int, std::shared_ptr<Record>>& map, const JSONNode& array);
    static void parseList(std::vector<int>& list, const JSONNode& array);
    static void parseStartings(std::vector<PosPlayerId>& list, const JSONNode& array);

    bool isHomeTeam(int teamId) const;
    const GameResultTeamSet& getSide(bool homeSide) const { return homeSide ? home : away; }
    const SimpleTeam& getTeam(bool homeSide) const { return homeSide ? *homeTeam : *awayTeam; }
    // The most valuable player is of the winning side, or of the visitors after a tie.
    bool isMomHome() const { return awayScore < homeScore; }

    std::string gameType;
    std::shared_ptr<SimpleTeam> homeTeam;
    std::shared_ptr<SimpleTeam> awayTeam;
    int homeScore;
    int awayScore;
    std::string replayData;
    WinStatus winStatus;
    GameResultTeamSet home;
    GameResultTeamSet away;
    std::vector<HomerunRecord> homeruns;
    std::vector<InningPlayerRecord> stealBases;
    int momPlayerId;  // 0 for nobody, like winningHitterId.
    int winningHitterId;
    std::vector<std::shared_ptr<OtherGameResult>> otherGameResults;
    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs;
    bool showSeasonRecord;
    std::shared_ptr<Reward> rewardForHome;  // Rewards and tactics may be null.
    std::shared_ptr<Reward> rewardForAway;
    std::shared_ptr<GameResultTactic> homeTactic;
    std::shared_ptr<GameResultTactic> awayTactic;
    std::vector<std::shared_ptr<PlayerExp>> playerExps;
    int viewTeamId;  // Whose side the game is watched from; 0 for the user's own.
    // The user's roster as the server holds it after the game; null when the reply has none.
    std::shared_ptr<TeamRoster> roster;
};

}  // namespace dugout
