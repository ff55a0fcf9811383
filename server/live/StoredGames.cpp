/*
 * Turns a game into the JSON that one viewer sees, and keeps games on shelves of limited length.
 * Live and stored games share viewOf, which works on its own copy of the sheet, so what it adds
 * for one viewer never reaches the kept game. storeGame trims the shelf before it adds to it.
 */
#include "server/base/World.h"
#include "server/live/Games.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

struct StoredGame {
    static constexpr auto kKind = "game";
    int id = 0;
    std::string shelf;
    Json sheet;
    std::map<int, Json> takings;
    FIELDS(id, shelf, sheet, takings)

    Keys keys() const { return {{"shelf", shelf}}; }
};

std::string labelOf(const Shelf& shelf) {
    return fmt::format("{}/{}", shelf.name, shelf.ownerId);
}

// Removes from the front of the id list, so it counts on the oldest coming first. With 5 ids and a
// count of 3, i stops at 2 and two games go.
void keepLatest(World& world, const Shelf& shelf, int count) {
    const std::vector<int> ids = world.ids<StoredGame>({"shelf", labelOf(shelf)});
    for (std::size_t i = 0; std::cmp_less(i + count, ids.size()); ++i) world.remove(world.get<StoredGame>(ids[i]));
}

const Json& sheetOf(const Game& game) {
    if (game.sheet.isNull()) throw std::logic_error("the game is not watchable");
    return game.sheet;
}

// The viewer's own roster comes with it as it stands now: what the game left of the players' condition, so that the
// team's strength on the client's screens is the server's.
Json viewOf(World& world, Json sheet, const std::map<int, Json>& takings, int viewerId, int sideId) {
    const int homeId = sheet["homeTeam"]["teamId"].asInt(), awayId = sheet["awayTeam"]["teamId"].asInt();
    const bool played = viewerId == homeId || viewerId == awayId;
    // Whoever played sees the game from his own side whatever sideId says; for others, anything
    // but the away team's id means home.
    const bool fromAway = (played ? viewerId : sideId) == awayId;
    // At 3 to 5 the away side gets (3 - 5) * -1 = 2, a win.
    const int margin = (sheet["homeScore"].asInt() - sheet["awayScore"].asInt()) * (fromAway ? -1 : 1);
    sheet.set("winStatus", margin > 0 ? "WIN" : margin < 0 ? "LOSE" : "DRAW");
    sheet.set("viewTeamId", fromAway ? awayId : homeId);
    if (takings.contains(viewerId)) sheet.merge(takings.at(viewerId));
    if (const Team* viewer = world.find<Team>(viewerId); viewer && !viewer->computer)
        sheet.set("roster", rosterJson(world, *viewer));
    return sheet;
}

}  // namespace

Json gameResultJson(World& world, const Game& game, int viewerId, int sideId) {
    return viewOf(world, sheetOf(game), game.takings, viewerId, sideId);
}

int storeGame(World& world, const Game& game, const Shelf& shelf) {
    // Leaves one place free: a capacity of 3 keeps 2 before the new game. At 0 or 1 the shelf is
    // emptied and still takes this one.
    keepLatest(world, shelf, std::max(shelf.capacity - 1, 0));
    return world.add(StoredGame{.shelf = labelOf(shelf), .sheet = sheetOf(game), .takings = game.takings}).id;
}

void clearShelf(World& world, const Shelf& shelf) {
    keepLatest(world, shelf, 0);
}

Json storedResultJson(World& world, int gameId, int viewerId, int sideId) {
    const StoredGame* game = world.find<StoredGame>(gameId);
    return game ? viewOf(world, game->sheet, game->takings, viewerId, sideId) : Json();
}

Json rerunResultJson(World& world, int gameId, int viewerId, int sideId) {
    const StoredGame* game = world.find<StoredGame>(gameId);
    // No takings here, even for a team that played.
    return game ? viewOf(world, game->sheet, {}, viewerId, sideId) : Json();
}

}  // namespace server
