/*
 * Parses an owned card and derives its ratings from layers of growth, buffs and condition.
 * getGrownStats builds the single stats, getOverallUp the flat bonus for a StatType, and
 * getOverall and getStatUp combine the two kinds. Item buffs and condition enter only into
 * StatType::CURRENT.
 */
#include "model/TeamPlayer.h"

#include <algorithm>
#include <cmath>

#include "AppContext.h"
#include "engine/file/JSONNode.h"
#include "model/Clamped.h"
#include "model/GameConstant.h"

namespace dugout {

TeamPlayer::TeamPlayer(const JSONNode& node, bool withItemBufStats) : Player(node) {
    teamId = node["teamId"].asInt();
    lv = node["lv"].asInt();
    exp = node["exp"].asInt();
    nextExp = node["nextExp"].asInt();
    upgradeCnt = node["upgradeCnt"].asInt();
    upgradeStat = node["upgradeStat"].asInt();
    training.set(node, "tr");
    // Older growth stays at its defaults when these keys are absent, so a node without instruction
    // data still parses.
    if (node.has("insPower")) instruction.set(node, "ins");
    if (node.has("instructCnt")) {
        instructCnt = node["instructCnt"].asInt();
        instructing = node["instructing"].asBool();
    }

    tiredness = node["tiredness"].asInt();
    spState = node["spState"].asInt();
    injuryState = node["injuryState"].asInt();
    feeling = node["feeling"].asString();
    goodBO = node["goodBO"].asBool();
    badBullpen = node["badBullpen"].asBool();

    seasonBufStat = node["seasonBufStat"].asInt();
    deckBufStat = node["deckBufStat"].asInt();
    // Skipped unless asked for, since a roster later sets the same buffs on all its players.
    if (auto buffs = node.findFilled("itemBufStats"); buffs && withItemBufStats) itemBufStats.set(*buffs);
    skill1 = node.getShared<Skill>("skill1");
    skill2 = node.getShared<Skill>("skill2");
    if (auto chosen = node.findFilled("strategy")) strategy.set(*chosen);

    releaseAp = node["releaseAp"].asInt();
    newlyAcquired = node["new"].asBool();
    lock = node["lock"].asBool();
}

Stats TeamPlayer::getGrownStats(bool withItems) const {
    Stats grown = base;
    for (const auto& [key, stat] : kStatFields) {
        // For example, base 50, training 4, instruction 2 and item buff 3 give 59 with items and
        // 56 without.
        grown.*stat = clampedSum({grown.*stat, training.*stat, instruction.*stat, withItems ? itemBufStats.*stat : 0});
    }
    return grown;
}

int TeamPlayer::getNativeOverall() const {
    return upgradeStat + weigh(getGrownStats(false));
}

// Only the worst circumstance counts.
int TeamPlayer::getConditionBonus() const {
    // Based on the native overall, not on getOverall(CURRENT), which calls back into this method
    // and would never end. Were injuryOverall 0.25, a native overall of 80 would give -20.
    if (injuryState != 0) {
        return -static_cast<int>(std::lround(static_cast<float>(getNativeOverall()) * GameConstant::injuryOverall));
    }
    // Bad circumstances are tested before good ones, so a player with feeling "G2" who has reached
    // the tired mark still gets the B2 value.
    if (feeling == "B3" || tiredness >= GameConstant::tiredCritical) return GameConstant::feelingB3Overall;
    if (feeling == "B2" || tiredness >= GameConstant::tired) return GameConstant::feelingB2Overall;
    if (feeling == "B1" || badBullpen) return GameConstant::feelingB1Overall;
    if (feeling == "G2") return GameConstant::feelingG2Overall;
    if (feeling == "G1" || goodBO) return GameConstant::feelingG1Overall;
    return 0;
}

// Each type adds a layer to the one before. With upgrade 5, deck 3, season 2 and condition -4,
// NATIVE is 5, PURE 8, DECK 10 and CURRENT 6.
int TeamPlayer::getOverallUp(StatType type) const {
    switch (type) {
        case StatType::NATIVE: return upgradeStat;
        case StatType::PURE: return clampedSum({upgradeStat, deckBufStat});
        case StatType::DECK: return clampedSum({upgradeStat, deckBufStat, seasonBufStat});
        case StatType::CURRENT: return clampedSum({getOverallUp(StatType::DECK), getConditionBonus()});
    }
    return 0;
}

int TeamPlayer::getOverall(StatType type) const {
    return clampedSum({getOverallUp(type), weigh(getGrownStats(type == StatType::CURRENT))});
}

int TeamPlayer::getStatUp(int Stats::*stat, StatType type) const {
    return clampedSum(
        {training.*stat, instruction.*stat, getOverallUp(type), type == StatType::CURRENT ? itemBufStats.*stat : 0});
}

// An original value of 0 means that he cannot field the position, and no bonus changes that. Any
// other value is held at 1 or more, so a penalty never makes him look unable. The product is taken
// in 64 bits, before clamping.
int TeamPlayer::getDfStat(DefPos pos, StatType type) const {
    const int value = getOriginalDfStat(pos);
    return value == 0 ? 0 : std::max(clampedSum({value, int64_t{GameConstant::constDf} * getDfUp(type)}), 1);
}

// Injury outranks rest, and rest outranks tiredness. Outside the two competitions a resting
// starter is judged by his tiredness alone.
PlayerState TeamPlayer::getState() const {
    if (injuryState > 0) return PlayerState::INJURED;
    // Only these two competitions keep a rotation.
    const std::string& location = AppContext::sharedContext()->getLocation();
    if (spState > 0 && (location == "LEAGUE" || location == "TOURNAMENT")) return PlayerState::RESTING;
    return tiredness >= GameConstant::tired ? PlayerState::TIRED : PlayerState::NORMAL;
}

// Level 5 gives 4 points; with 3 already in the stats of his category, 1 remains.
int TeamPlayer::getRemainBonusStat() const {
    int64_t remaining = int64_t{lv} - 1;
    for (const StatField& stat : getCategoryStats()) remaining -= training.*stat.member;
    return clampedSum({remaining});
}

bool TeamPlayer::isUpgradeEnabled() const {
    if (playerType == PlayerType::SEASON && seasonBufStat > 0) return false;
    return upgradeCnt < GameConstant::maxUpgradeCnt;
}

void TeamPlayer::reset1() {
    // The feeling "N" matches none of the codes that getConditionBonus tests.
    tiredness = injuryState = spState = 0;
    feeling = "N";
    goodBO = badBullpen = false;
}

}  // namespace dugout
