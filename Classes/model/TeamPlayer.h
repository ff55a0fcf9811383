#pragma once

#include "model/Player.h"
#include "model/Strategy.h"

namespace dugout {

// A card that a team owns, with its growth, condition and buffs.
struct TeamPlayer : Player {
    TeamPlayer() = default;
    // A player of a roster gets its item buffs from the roster, not from its own node.
    explicit TeamPlayer(const JSONNode& node, bool withItemBufStats = false);

    int getNativeOverall() const;
    // What the bonuses of that type add to every rating.
    int getOverallUp(StatType type) const;
    int getOverall(StatType type) const override;
    int getStatUp(int Stats::*stat, StatType type) const override;
    int getDfStat(DefPos pos, StatType type) const override;

    int getTiredness() const override { return tiredness; }
    PlayerState getState() const override;
    std::string getFeeling() const override { return feeling; }
    bool isNew() const override { return newlyAcquired; }
    bool isLvUp() const override { return !rosterLocked && getRemainBonusStat() > 0; }
    int getUpgradeCnt() const override { return upgradeCnt; }
    int getInstructCnt() const override { return instructCnt; }
    Skill* getSkill1() const override { return skill1.get(); }
    Skill* getSkill2() const override { return skill2.get(); }

    // Training points not yet spent; each level above the first gives one.
    int getRemainBonusStat() const;
    bool isTrained() const { return training != Stats{}; }
    bool isUpgradeEnabled() const;
    // Clears the condition. Growth, buffs and skills stay.
    void reset1();

    int teamId = 0;
    int lv = 0;
    int exp = 0;
    int nextExp = 0;
    Stats training;
    Stats instruction;
    int instructCnt = 0;
    bool instructing = false;
    int upgradeCnt = 0;
    int upgradeStat = 0;

    int tiredness = 0;
    int spState = 0;      // Above 0 while a starter rests between starts.
    int injuryState = 0;  // Above 0 while injured.
    std::string feeling;
    bool goodBO = false;      // Bats where he prefers to.
    bool badBullpen = false;  // A reliever closing, or a closer relieving.

    int seasonBufStat = 0;
    int deckBufStat = 0;
    Stats itemBufStats;
    std::shared_ptr<Skill> skill1;
    std::shared_ptr<Skill> skill2;
    Strategy strategy;

    int releaseAp = 0;
    bool newlyAcquired = false;
    bool lock = false;          // The owner's guard against losing the card.
    bool rosterLocked = false;  // In a competition roster that can no longer change.

private:
    int getConditionBonus() const;
    Stats getGrownStats(bool withItems) const;
};

using TeamPlayerList = std::vector<std::shared_ptr<TeamPlayer>>;

}  // namespace dugout
