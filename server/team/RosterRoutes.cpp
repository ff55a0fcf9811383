/*
 * Shows a team its roster and changes the line-up, the deck and the locks of players. Handlers
 * work directly on what rosterOf returns, and those that change something write their reply
 * afterwards, so it shows the new state.
 */
#include "server/http/Routes.h"
#include "server/rules/Lineups.h"
#include "server/rules/Squad.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

Json showRoster(World& world, Team& me, const Request&) {
    // Written before the loop, so that this reply still carries the marks that the loop clears.
    Json roster = rosterJson(world, me);
    // A card is marked as new until the roster has shown it once.
    for (Player& player : rosterOf(world, me).players) player.isNew = false;
    return roster;
}

Json saveLineup(World& world, Team& me, const Request& request) {
    Lineup& lineup = rosterOf(world, me).lineup;
    // The assignment happens once readLineup has returned, so a request that it refuses leaves the
    // line-up as it was.
    lineup = readLineup(world, me, request, lineup);
    return rosterJson(world, me);
}

Json arrangeLineup(World& world, Team& me, const Request&) {
    Lineup& lineup = rosterOf(world, me).lineup;
    lineup = autoLineup(world, me, lineup);
    return rosterJson(world, me);
}

Json changeDeck(World& world, Team& me, const Request& request) {
    Lineup& lineup = rosterOf(world, me).lineup;
    lineup.deck = {request.integer("deckYear"), request.text("deckTeamCode"), request.text("deckGrade")};
    // An empty grade means no deck, and any year or team sent along is dropped.
    if (lineup.deck.grade.empty()) lineup.deck = {};
    // The check reads the deck out of the line-up, so the new one has to be in place first.
    require(isDeckAvailable(world, lineup), "INVALID_ROSTER");
    return rosterJson(world, me);
}

Json showPlayer(World& world, Team& me, const Request& request) {
    return playerJson(world, me, request.integer("playerId"));
}

Json lockPlayer(World& world, Team& me, const Request& request) {
    Player& player = rosterOf(world, me).player(request.integer("playerId"));
    player.lock = request.flag("lock");
    return playerJson(world, me, player.id);
}

const Routes routes{
    {GET, "/roster", showRoster},
    {POST, "/roster/@all", saveLineup},
    {POST, "/roster/@auto", arrangeLineup},
    {POST, "/roster/@deck", changeDeck},
    {GET, "/roster/{playerId}", showPlayer},
    {POST, "/roster/{playerId}/lock", lockPlayer},
};

}  // namespace
}  // namespace server
