#pragma once

#include "server/rules/Card.h"
#include "server/rules/Wallet.h"

namespace server {

/// What the coach's training costs and gives, and what growing a player by other ways costs.
struct TrainingTuning {
    static constexpr auto kFile = "training.json";

    /// One entry per training place, in order. Version 1 is finished early for cash, 2 for AP.
    std::vector<int> slotVersions;
    /// The first so many places are open from the start; each further one is opened for `extendCash`.
    int openSlots = 0;
    int extendCash = 0;
    /// Seconds and AP of one training, by the kind of card. Season cards do not train.
    int normalTime = 0, specialTime = 0, monsterTime = 0;
    int normalAp = 0, specialAp = 0, monsterAp = 0;
    /// Seconds after the start from which a training may be finished early.
    int finishableAfter = 0;
    /// Cash finishing: one cash for every so many milliseconds left.
    int timeUnit = 0;
    /// AP finishing: `finishAp` for every `finishTimeUnit` blocks of ten minutes left.
    int finishAp = 0, finishTimeUnit = 0;
    int maxInstructCnt = 0;
    int resetAp = 0;
    /// What a training adds, and how often it adds `greatFactor` times as much.
    int minGain = 1, maxGain = 1;
    double greatChance = 0;
    int greatFactor = 2;

    /// By the number of upgrades the player already has, in percent.
    std::vector<int> upgradeChance;
    int upgradeCash = 0;
    /// What changing a skill costs without a ticket. Tickets are numbered from 1 in this order.
    int skillChangeCash = 0;
    std::vector<std::string> skillTickets;
    FIELDS(slotVersions, openSlots, extendCash, normalTime, specialTime, monsterTime, normalAp, specialAp, monsterAp,
           finishableAfter, timeUnit, finishAp, finishTimeUnit, maxInstructCnt, resetAp, minGain, maxGain, greatChance,
           greatFactor, upgradeChance, upgradeCash, skillChangeCash, skillTickets)
};

}  // namespace server
