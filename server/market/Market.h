#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "server/base/World.h"
#include "server/rules/Card.h"
#include "server/rules/Wallet.h"

namespace server {

struct ScoutingTuning {
    /// How long a report stands before the next one comes by itself.
    int periodMinutes = 60;
    int slots = 3, maxSlots = 6;
    int extendCash = 0;
    /// The price of seeing a new report at once, and what each narrowing multiplies it by, in percent.
    int baseCash = 0;
    int optTeamMultiple = 100, optCategoryMultiple = 100, optYearMultiple = 100, optTwoYearsMultiple = 100;
    /// The cost option offers only cards of at least this cost, for so much more.
    int optCostAddCash = 0, optCostMinimum = 1;
    bool sale = false;
    int saleRatio = 0;
    std::vector<std::string> eastClubs;
    /// Whom a report offers, before the options narrow it.
    CardFilter offers;
    /// The AP of signing is the card's value times this, in percent.
    int contractPercent = 100;
    FIELDS(periodMinutes, slots, maxSlots, extendCash, baseCash, optTeamMultiple, optCategoryMultiple, optYearMultiple,
           optTwoYearsMultiple, optCostAddCash, optCostMinimum, sale, saleRatio, eastClubs, offers, contractPercent)
};

struct TradeTuning {
    /// What the two extras cost.
    int ap = 0, cash = 0;
    FIELDS(ap, cash)
};

struct PostingTuning {
    int periodMinutes = 30;
    int offers = 4;
    CardFilter cards;
    /// Rival bids on each offer, and their size as a share of the card's value, in percent.
    int minRivalBids = 1, maxRivalBids = 4;
    int minRivalPercent = 80, maxRivalPercent = 160;
    int rivals = 4;
    /// Past periods that the history lists.
    int historySize = 5;
    FIELDS(periodMinutes, offers, cards, minRivalBids, maxRivalBids, minRivalPercent, maxRivalPercent, rivals,
           historySize)
};

struct AlbumTuning {
    int wishLimit = 10;
    /// The ticket that signs a missing card of each type, by the type's code.
    std::map<std::string, std::string> tickets;
    FIELDS(wishLimit, tickets)
};

struct MarketTuning {
    static constexpr auto kFile = "market.json";
    ScoutingTuning scouting;
    TradeTuning trade;
    PostingTuning posting;
    AlbumTuning album;
    FIELDS(scouting, trade, posting, album)
};

struct ScoutOffer {
    int slotNo = 0;
    int cardId = 0;
    FIELDS(slotNo, cardId)
};

/// A team's scouting report.
struct Report {
    static constexpr auto kKind = "scoutingReport";
    int id = 0;
    Time nextRefreshTime = 0;
    int extraSlots = 0;
    std::vector<ScoutOffer> offers;
    /// Slot numbers are never used twice, so that a contract for an offer that has gone finds nothing.
    int lastSlotNo = 0;
    FIELDS(id, nextRefreshTime, extraSlots, offers, lastSlotNo)
};

/// What a team has ever owned, and the cards it hopes for.
struct Album {
    static constexpr auto kKind = "album";
    int id = 0;
    /// The date a card was first owned, by its id.
    std::map<int, std::string> firstOwned;
    std::vector<int> wishes;
    FIELDS(id, firstOwned, wishes)

    bool wishes_(int cardId) const { return std::ranges::find(wishes, cardId) != wishes.end(); }
};

inline const MarketTuning& market(World& world) {
    return world.tuning<MarketTuning>();
}

}  // namespace server
