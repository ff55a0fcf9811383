/*
 * Parses the coach-training state from JSON and works out what a training costs, how long it lasts
 * and what ending it early costs. Prices and times are picked by the player's card type from
 * figures in the JSON, while the early finish follows one of two formulas chosen by the slot's
 * version. The caller passes in the current time, in the same milliseconds as the slot's dates.
 */
#include "model/training/InstructInfo.h"

#include "model/Parsing.h"
#include "model/TeamRoster.h"

namespace dugout {
namespace {

constexpr int64_t kLeastCash = 2;
constexpr int64_t kMinutesPerBlock = 10;
constexpr int64_t kApStep = 100;

// Rounds up for values from 0 and a unit above 0: 60 by 10 gives 6, 61 by 10 gives 7. A unit of 0
// would divide by zero, so the callers check theirs first.
int64_t divideUp(int64_t value, int64_t unit) {
    return (value + unit - 1) / unit;
}

int byType(const Player& player, int normal, int special, int monster) {
    switch (player.playerType) {
        case PlayerType::NORMAL: return normal;
        case PlayerType::SPECIAL: return special;
        case PlayerType::MONSTER: return monster;
        case PlayerType::SEASON: break;
    }
    return 0;
}

}  // namespace

// A slot whose node has no version counts as version 1, the kind that finishes for cash.
InstructSlot::InstructSlot(const JSONNode& node)
    : slotNo(node["slotNo"].asInt()),
      status(readEnum(node["status"], {"EMPTY", "DOING", "EXTENDABLE"}, Status::UNKNOWN)),
      version(node.getInt("version", 1)) {
    if (status != Status::DOING) return;
    playerId = node["playerId"].asInt();
    endDate = node["endDate"].asLong();
    finishableDate = node["finishableDate"].asLong();
}

InstructInfo::InstructInfo(const JSONNode& node)
    : roster(std::make_shared<TeamRoster>(node["roster"])),
      slots(node["slots"].asSharedList<InstructSlot>()),
      normalTime(node["normalTime"].asInt()),
      specialTime(node["specialTime"].asInt()),
      monsterTime(node["monsterTime"].asInt()),
      normalAp(node["normalAp"].asInt()),
      specialAp(node["specialAp"].asInt()),
      monsterAp(node["monsterAp"].asInt()),
      extendCash(node["extendCash"].asInt()),
      resetAp(node["resetAp"].asInt()),
      maxInstructCnt(node["maxInstructCnt"].asInt()),
      timeUnit(node["timeUnit"].asInt()),
      finishAp(node.getInt("finishAp")),
      finishTimeUnit(node.getInt("finishTimeUnit")) {}

int InstructInfo::getPrice(const Player& player) const {
    return byType(player, normalAp, specialAp, monsterAp);
}

int InstructInfo::getTime(const Player& player) const {
    return byType(player, normalTime, specialTime, monsterTime);
}

int InstructInfo::getFinishPrice(const InstructSlot& slot, int64_t now) const {
    const int64_t remaining = slot.endDate - now;
    if (remaining <= 0) return 0;
    if (slot.isCashFinish()) {
        // The last unit is free, but the price never drops below 2. With a timeUnit of 60'000, ten
        // minutes left cost 9, and two minutes give 1, which is raised to 2.
        const int64_t units = timeUnit > 0 ? divideUp(remaining, timeUnit) : 0;
        return static_cast<int>(std::max(units - 1, kLeastCash));
    }
    if (finishTimeUnit < 1) return 0;
    // Seconds are dropped before the blocks are rounded up: 25 min 30 s is 25 minutes, so 3
    // blocks. With finishAp 50 and finishTimeUnit 1 that is 150 AP, rounded up to 200.
    const int64_t blocks = divideUp(remaining / 60'000, kMinutesPerBlock);
    return static_cast<int>(divideUp(blocks * finishAp / finishTimeUnit, kApStep) * kApStep);
}

// A batting and a pitching code share each number from 1 to 4. Every other code, known or not,
// gives 5.
int InstructInfo::getStatNo(const std::string& statCode) {
    if (statCode == "CONTACT" || statCode == "MOVEMENT") return 1;
    if (statCode == "POWER" || statCode == "CONTROL") return 2;
    if (statCode == "BATTING_EYE" || statCode == "OSLG") return 3;
    if (statCode == "SPEED" || statCode == "MT") return 4;
    return 5;
}

InstructResult::InstructResult(const JSONNode& node)
    : oldPlayer(std::make_shared<TeamPlayer>(node["oldPlayer"])),
      newPlayer(std::make_shared<TeamPlayer>(node["newPlayer"])),
      srcStat(node["srcStat"].asString()),
      dstStat(node["dstStat"].asString()),
      resultValue(node["resultValue"].asInt()),
      greateSuccess(node["greateSuccess"].asBool()),
      slotNo(node.getInt("slotNo")) {}

}  // namespace dugout
