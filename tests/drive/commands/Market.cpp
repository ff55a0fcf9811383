// Prepared states for the market.

#include "server/market/Market.h"

#include "server/rules/Constants.h"
#include "server/rules/Roster.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

const Command kCommands[] = {
    // Every player outside the line-up is tired, so that he would play below his own rating today.
    {"given tiredReserves",
     [](Session& session, Args&) {
         changeMyTeam(session, [](server::World& world, server::Team& team) {
             server::Roster& roster = server::rosterOf(world, team);
             const int tired = world.tuning<server::Constants>().tired;
             const std::vector<int> first = roster.lineup.playerIds();
             for (server::Player& player : roster.players) {
                 if (std::find(first.begin(), first.end(), player.id) == first.end()) player.tiredness = tired;
             }
         });
     }},
    // The players of the scouting report have gone, say to another device, while the screen still shows them.
    {"given scoutingOffersGone",
     [](Session& session, Args&) {
         withMyTeam(session,
                    [](server::World& world, server::Team& team) { world.of<server::Report>(team.id).offers.clear(); });
     }},
};

}  // namespace
}  // namespace dugout::drive
