#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/market/SrOption.h"

namespace dugout {

class JSONNode;
struct Player;

struct SrPlayer {
    explicit SrPlayer(const JSONNode& node);

    int slotNo;
    std::shared_ptr<Player> player;
    int contractAp;
    bool owned;
};

// The players on offer, and what it costs to see others at once.
struct ScoutingReport {
    explicit ScoutingReport(const JSONNode& node);

    // Stores the option in the settings, where the next report finds it.
    void save() const { option->save(); }
    int getRefreshCash(const SrOption& chosen, bool applySale) const;
    int getRefreshCash() const { return getRefreshCash(*option, true); }

    int64_t nextRefreshTime;
    int version;
    int baseCash;
    int optTeamMultiple;  // The multiples and saleRatio are percentages.
    int optCategoryMultiple;
    int optYearMultiple;
    int optTwoYearsMultiple;
    int optCostAddCash;
    bool sale;
    int saleRatio;
    int extendCash;
    int remainExtendCnt;
    std::vector<std::shared_ptr<SrPlayer>> players;
    int playerCnt;
    int maxPlayerCnt;
    int refreshTicketCnt;
    int specialRefreshTicketCnt;
    std::shared_ptr<SrOption> option;
};

}  // namespace dugout
