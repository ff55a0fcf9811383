#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;
class TeamRoster;
struct Player;
struct TeamPlayer;

// A place in which one player at a time trains one rating with the coach.
struct InstructSlot {
    enum class Status { EMPTY, DOING, EXTENDABLE, UNKNOWN };

    explicit InstructSlot(const JSONNode& node);

    // Whether finishing early costs cash rather than AP.
    bool isCashFinish() const { return version == 1; }

    int slotNo;
    Status status;
    int version;
    // These three are 0 unless somebody is training.
    int playerId = 0;
    int64_t endDate = 0;
    int64_t finishableDate = 0;  // From then on it may be finished early.
};

// The team's slots, and what training costs.
struct InstructInfo {
    explicit InstructInfo(const JSONNode& node);

    // In AP, and in seconds. Season cards do not train: both are 0.
    int getPrice(const Player& player) const;
    int getTime(const Player& player) const;
    int getFinishPrice(const InstructSlot& slot, int64_t now) const;
    // The rating's place among the five of its category, from 1.
    static int getStatNo(const std::string& statCode);

    std::shared_ptr<TeamRoster> roster;
    std::vector<std::shared_ptr<InstructSlot>> slots;
    int normalTime, specialTime, monsterTime;
    int normalAp, specialAp, monsterAp;
    int extendCash;
    int resetAp;
    int maxInstructCnt;
    int timeUnit;  // The milliseconds that one cash saves.
    // So much AP saves so many blocks of ten minutes.
    int finishAp, finishTimeUnit;
};

struct InstructResult {
    explicit InstructResult(const JSONNode& node);

    std::shared_ptr<TeamPlayer> oldPlayer;
    std::shared_ptr<TeamPlayer> newPlayer;
    // The rating that was asked for, and the one that rose.
    std::string srcStat, dstStat;
    int resultValue;
    bool greateSuccess;
    int slotNo;
};

}  // namespace dugout
