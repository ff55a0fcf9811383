/*
 * Keeps a team's balances and its two counters that refill with time. No timer runs in the
 * background: energyOf and ticketsOf work out what has accrued since the last look and store it,
 * so a counter must be read through them. Spending settles the counter, checks it, takes the
 * amount and settles again.
 */
#include "server/rules/Wallet.h"

#include <algorithm>

#include "server/base/World.h"
#include "server/rules/Constants.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/TeamTuning.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

// The client holds balances in 32 bits.
constexpr std::int64_t kMaxBalance = 2'000'000'000;

// Credits the whole periods up to `until` and keeps the remainder running. With a period of 300, a
// start at 1000 and `until` at 1700, two are added and the start moves to 1600. Reaching the cap
// stops the timer; a value already above it is left alone.
void fill(Refillable& counter, Time until, int cap, Time period) {
    if (counter.refillTime == 0) return;
    const Time room = std::max(cap - counter.value, 0);
    const Time periods = std::clamp<Time>((until - counter.refillTime) / period, 0, room);
    counter.value += static_cast<int>(periods);
    counter.refillTime = periods == room ? 0 : counter.refillTime + periods * period;
}

Refillable& settle(Refillable& counter, Time now, const RefillRule& rule, int raise) {
    const Time period = rule.periodSeconds * kSecond;
    // A clock set back makes the next refill wait no longer than a period.
    counter.refillTime = std::min(counter.refillTime, now);
    // An extension that ended since the last look is settled in two parts: up to its end under the
    // raised cap, then under the usual one below. Otherwise refills earned during it would be
    // lost.
    if (counter.extendTime != 0 && now > counter.extendTime) {
        fill(counter, counter.extendTime, rule.max + raise, period);
        counter.extendTime = 0;
    }
    const int cap = rule.max + (counter.extendTime != 0 ? raise : 0);
    fill(counter, now, cap, period);
    if (counter.value < cap && counter.refillTime == 0) counter.refillTime = now;
    return counter;
}

void spend(World& world, Team& team, int amount, Refillable& (*counterOf)(World&, Team&), int Item::*refill,
           const char* refusalCode) {
    require(amount >= 0);
    Refillable& counter = counterOf(world, team);
    if (counter.value < amount) {
        Json offers = Json::array();
        for (const Offer& offer : world.tuning<Items>().offers) {
            if (itemOf(world, offer.code).*refill > 0) offers.push(offerJson(world, team, offer));
        }
        throw Refusal{refusalCode, {{"team", teamJson(world, team)}, {"items", offers}, {"ownItems", team.items}}};
    }
    // The amount is taken after the check, so a refusal leaves the counter as settled. If a period
    // is already running, the call below keeps its start.
    counter.value -= amount;
    // Starts the timer.
    counterOf(world, team);
}

}  // namespace

void pay(World& world, Team& team, Price price) {
    require(price.ap >= 0 && price.cash >= 0);
    // Both balances are checked before either is reduced, so a refusal takes nothing.
    require(team.ap >= price.ap, "NOT_ENOUGH_AP");
    require(team.cash >= price.cash, "NOT_ENOUGH_CASH");
    team.ap -= price.ap;
    team.cash -= price.cash;
    publish(world, Paid{team, price.ap, price.cash});
}

void earn(Team& team, Price amount) {
    // Added in 64 bits, since the sum may pass the range of int before it is cut to the limit.
    team.ap = static_cast<int>(std::min(std::int64_t{team.ap} + amount.ap, kMaxBalance));
    team.cash = static_cast<int>(std::min(std::int64_t{team.cash} + amount.cash, kMaxBalance));
}

Refillable& energyOf(World& world, Team& team) {
    return settle(team.energy, world.now, world.tuning<TeamTuning>().energy, world.tuning<Constants>().extendMaxEnergy);
}

Refillable& ticketsOf(World& world, Team& team) {
    return settle(team.tickets, world.now, world.tuning<TeamTuning>().tickets, 0);
}

void spendEnergy(World& world, Team& team, int amount) {
    spend(world, team, amount, energyOf, &Item::energy, "NOT_ENOUGH_ENERGY");
}

void spendTickets(World& world, Team& team, int amount) {
    spend(world, team, amount, ticketsOf, &Item::tickets, "NOT_ENOUGH_TICKET");
}

void extendEnergy(World& world, Team& team, Time duration) {
    Refillable& energy = energyOf(world, team);
    // Adds to an extension still running: one until 100, prolonged by 50, ends at 150. The first
    // call has already settled and cleared one that ran out. The second starts the timer of a
    // counter that was full under the usual cap.
    energy.extendTime = std::max(energy.extendTime, world.now) + duration;
    energyOf(world, team);
}

}  // namespace server
