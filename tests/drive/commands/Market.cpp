// Prepared states for the market.

#include "server/market/Market.h"

#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

const Command kCommands[] = {
    // The players of the scouting report have gone, say to another device, while the screen still shows them.
    {"given scoutingOffersGone",
     [](Session& session, Args&) {
         withMyTeam(session,
                    [](server::World& world, server::Team& team) { world.of<server::Report>(team.id).offers.clear(); });
     }},
};

}  // namespace
}  // namespace dugout::drive
