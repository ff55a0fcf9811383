/*
 * Holds the record boards, the MVP and the end-of-season awards once a reply has been parsed.
 * Ranked rows are shared pointers, while an Mvp and an award are held by value inside the reply
 * that carries them. Boards are looked up by the codes that getCodes gives.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/PlayerTypes.h"

// A league's best players.
namespace dugout {

// Declarations are enough for shared_ptr members; code that creates or looks into a Player, Team
// or CompleteAchv has to include its header.
class JSONNode;
struct CompleteAchv;
struct Player;
struct Team;

struct PlayerRecordRank {
    explicit PlayerRecordRank(const JSONNode& node);

    int rank;
    std::string teamName;
    std::string badgeCode;
    // Text and not a number, so it is no basis for sorting; use rank.
    std::string recordStr;
    std::shared_ptr<Player> player;
    bool myPlayer;
};

using PlayerRecordRankList = std::vector<std::shared_ptr<PlayerRecordRank>>;

class LeagueRanks {
public:
    explicit LeagueRanks(const JSONNode& reply);

    // The codes of a category's four boards.
    static std::array<const char*, 4> getCodes(PlayerCategory category);
    // Best first.
    const PlayerRecordRankList& get(const std::string& code) const { return boards_.at(code); }

private:
    // Keyed by the codes of both categories, eight entries in all. get() returns a reference into
    // this map, so it lasts only as long as the LeagueRanks.
    std::map<std::string, PlayerRecordRankList> boards_;
};

struct MvpRecord {
    explicit MvpRecord(const JSONNode& node);

    std::string title;
    std::string recordStr;
};

struct Mvp {
    explicit Mvp(const JSONNode& node);

    std::shared_ptr<Player> player;
    std::string teamName;
    std::string badgeCode;
    std::vector<MvpRecord> records;
};

struct LeaguePlayerAward {
    explicit LeaguePlayerAward(const JSONNode& node);

    PlayerRecordRankList fielders;
    PlayerRecordRankList pitchers;
    Mvp mvp;
};

// The MVP is reached through award.mvp here, while LeagueChampInfo holds one directly.
struct LeagueTitleHolderInfo {
    explicit LeagueTitleHolderInfo(const JSONNode& node);

    LeaguePlayerAward award;
    std::shared_ptr<Team> team;  // The player's own; may be null.
    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs;
};

struct LeagueChampInfo {
    explicit LeagueChampInfo(const JSONNode& node);

    std::shared_ptr<Team> team;  // The champion.
    Mvp mvp;
    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs;
};

}  // namespace dugout
