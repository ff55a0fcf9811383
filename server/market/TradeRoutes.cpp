/*
 * Exchanges two to four of a team's players for one newly drawn card. A trade first checks the
 * offered players, then works out the odds from their cards and takes the payment, and only after
 * that removes the players and draws. getTradeInfo gives the client the prices, the preserve items
 * held and the roster to choose from.
 */
#include "server/http/Routes.h"
#include "server/market/Market.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/Reward.h"
#include "server/rules/Roster.h"
#include "server/rules/Scripts.h"
#include "server/rules/Team.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

constexpr auto kPreserveItem = "PRESERVE_TICKET";
constexpr int kMinOffered = 2, kMaxOffered = 4;
constexpr int kPercent = 100;

Json tradeInfoJson(World& world, const Team& team) {
    const TradeTuning& tuning = market(world).trade;
    return {{"ap", tuning.ap}, {"cash", tuning.cash}, {"preserveItemCnt", itemCount(team, kPreserveItem)}};
}

Json getTradeInfo(World& world, Team& me, const Request&) {
    return {{"tradeInfo", tradeInfoJson(world, me)}, {"roster", rosterJson(world, me)}};
}

// The client names players who have left, been locked or been put in the line-up since it last looked.
Refusal missingPlayer(World& world, Team& me) {
    return Refusal{"NOT_EXIST_TEAM_PLAYER", {{"team", teamJson(world, me)}, {"roster", rosterJson(world, me)}}};
}

std::vector<int> offeredIds(World& world, Team& me, const Request& request) {
    std::vector<int> ids;
    for (const char* field : {"playerId1", "playerId2", "playerId3", "playerId4"}) {
        // A missing field and a 0 both mean an empty place, and gaps are allowed: players in
        // fields 1 and 4 alone make a valid pair.
        const int id = request.has(field) ? request.integer(field, 0) : 0;
        if (id == 0) continue;
        // A player named twice would otherwise count as two towards the minimum.
        require(std::ranges::find(ids, id) == ids.end());
        ids.push_back(id);
    }
    require(ids.size() >= kMinOffered && ids.size() <= kMaxOffered);
    Roster& roster = rosterOf(world, me);
    for (const int id : ids) {
        const Player* player = roster.find(id);
        // One unusable player refuses the whole trade, before anything is paid or removed.
        if (!player || player->lock || player->instructing || roster.lineup.includes(id))
            throw missingPlayer(world, me);
    }
    return ids;
}

// The odds are those that the trade screen shows: the same script works them out.
const Card& drawTraded(World& world, const TradeOdds& odds, const std::set<int>& years) {
    CardFilter filter{.minOverall = odds.minOverall, .maxOverall = odds.maxOverall, .years = years};
    // The chances are laid end to end over 0 to 99. With a monsterProb of 5 and a specialProb of
    // 20, rolls 0 to 4 give a monster card, 5 to 24 a special one, and 25 to 99 a normal or season
    // one.
    const int roll = world.random.between(0, kPercent - 1);
    if (roll < odds.monsterProb) {
        filter.types = {CardType::Monster};
    } else if (roll < odds.monsterProb + odds.specialProb) {
        filter.types = {CardType::Special};
    } else {
        filter.types = {CardType::Normal, CardType::Season};
    }
    return drawCard(world, filter);
}

Json trade(World& world, Team& me, const Request& request) {
    const std::vector<int> ids = offeredIds(world, me, request);
    const bool useAp = request.flag("useAp");
    const bool useCash = request.flag("useCash");
    const bool usePreserveItem = request.flag("usePreserveItem");
    const std::set<int> years = chosenYears(request);

    std::vector<const Card*> offered;
    for (const int id : ids) offered.push_back(&cardOf(world, id));
    // The two flags go into the odds here and into the payment below, so both must use the same
    // values.
    const TradeOdds odds = tradeOdds(world, offered, useAp, useCash);
    const TradeTuning& tuning = market(world).trade;
    pay(world, me, {.ap = useAp ? tuning.ap : 0, .cash = useCash ? tuning.cash : 0});

    // A preserve item keeps one monster card on the team.
    for (const Card* card : offered) {
        // The stock is read again for each card: with two monster cards offered and one item held,
        // the first is kept and the second leaves. Without an item the flag changes nothing.
        const bool preserved = usePreserveItem && card->type == CardType::Monster && itemCount(me, kPreserveItem) > 0;
        if (preserved) {
            takeItem(me, kPreserveItem);
        } else {
            removePlayer(world, me, card->id);
        }
    }
    Json playerGet = acquireCard(world, me, drawTraded(world, odds, years));
    publish(world, Deed{me, "TRADE"});
    return teamAndRosterJson(world, me,
                             {{"playerGet", std::move(playerGet)}, {"preserveItemCnt", itemCount(me, kPreserveItem)}});
}

const Routes routes{
    {GET, "/trade", getTradeInfo},
    {POST, "/trade", trade},
};

}  // namespace
}  // namespace server
