#pragma once

#include "server/rules/Team.h"

namespace server {

struct Price {
    int ap = 0;
    int cash = 0;
    FIELDS(ap, cash)
};

/// Refuses the request with NOT_ENOUGH_AP or NOT_ENOUGH_CASH.
void pay(World& world, Team& team, Price price);
void earn(Team& team, Price amount);

/// The counters as they stand now. A value may be raised above its cap; it then stays until it is spent.
Refillable& energyOf(World& world, Team& team);
Refillable& ticketsOf(World& world, Team& team);

/// Refuse the request with NOT_ENOUGH_ENERGY or NOT_ENOUGH_TICKET, and the refills that the client then offers.
void spendEnergy(World& world, Team& team, int amount);
void spendTickets(World& world, Team& team, int amount);

/// Raises the energy cap for that much longer.
void extendEnergy(World& world, Team& team, Time duration);

}  // namespace server
