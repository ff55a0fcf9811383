#pragma once

#include <utility>

#include "model/Player.h"

namespace dugout {

// Orders of pointers to players, plain or shared, highest first unless told otherwise.

// By overall and then by type.
//
//     std::stable_sort(players.begin(), players.end(), OverallComparator{});
struct OverallComparator {
    bool descending = true;
    StatType statType = StatType::CURRENT;

    template <class Pointer>
    bool operator()(const Pointer& a, const Pointer& b) const {
        const std::pair first{a->getOverall(statType), a->playerType};
        const std::pair second{b->getOverall(statType), b->playerType};
        return descending ? second < first : first < second;
    }
};

// By native overall (before training and upgrades) and then by type.
struct NativeOverallComparator : OverallComparator {
    explicit NativeOverallComparator(bool descending = true) : OverallComparator{descending, StatType::NATIVE} {}
};

// By the position's code.
struct PosComparator {
    bool descending = true;

    template <class Pointer>
    bool operator()(const Pointer& a, const Pointer& b) const {
        return descending ? b->getPosStr() < a->getPosStr() : a->getPosStr() < b->getPosStr();
    }
};

}  // namespace dugout
