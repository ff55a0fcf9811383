#pragma once

#include "server/rules/Wallet.h"

namespace server {

/// What managing a team costs and allows.
struct OfficeTuning {
    static constexpr auto kFile = "office.json";
    /// A new team is given its name, so the first change is cheap.
    Price firstRename, rename;
    int maxGreetingLength = 0;
    /// What opening each slot of the roster storage costs. Those at 0 are open from the start.
    std::vector<int> storageCash;
    int maxMemoLength = 0;
    FIELDS(firstRename, rename, maxGreetingLength, storageCash, maxMemoLength)
};

}  // namespace server
