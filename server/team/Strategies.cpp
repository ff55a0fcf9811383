/*
 * Reads players' orders from request text and stores them on the roster, and shows or changes the
 * team's color weights. Both order routes go through parseStrategy, while readStrategies, the one
 * function visible outside, splits off the player id in front and also serves the tournament's
 * separate orders. Numbers are range-checked as they are read, before anything is stored.
 */
#include "server/team/Strategies.h"

#include "server/base/Text.h"
#include "server/http/Routes.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamColor.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

constexpr int kLeast = 1, kMost = 5;

int parseWithin(const std::string& text, int min, int max) {
    const std::optional<int> value = parseInt(text);
    require(value && *value >= min && *value <= max);
    return *value;
}

Strategy parseStrategy(std::string_view text) {
    const std::vector<std::string> values = split(text, ',');
    require(values.size() == 7);
    const auto scale = [&](std::size_t index) { return parseWithin(values[index], kLeast, kMost); };
    // Six scales of 1 to 5 and then a flag of 0 or 1: "3,3,3,3,3,3,0" gives six threes and false.
    return {scale(0), scale(1), scale(2), scale(3), scale(4), scale(5), parseWithin(values[6], 0, 1) == 1};
}

Json changeTeamStrategy(World& world, Team& me, const Request& request) {
    // The whole text is parsed before the loop stores its first order, so a malformed entry
    // changes no player.
    for (const auto& [id, strategy] : readStrategies(request)) rosterOf(world, me).player(id).strategy = strategy;
    return Json::object();
}

Json changePlayerStrategy(World& world, Team& me, const Request& request) {
    Player& player = rosterOf(world, me).player(request.integer("playerId"));
    player.strategy = parseStrategy(request.text("strategy"));
    return playerJson(world, me, player.id);
}

Json showColor(World& world, Team& me, const Request&) {
    return world.of<TeamColor>(me.id);
}

Json changeColor(World& world, Team& me, const Request& request) {
    const auto scale = [&](const char* name) { return request.integer(name, kLeast, kMost); };
    return world.of<TeamColor>(me.id) = {me.id, scale("bat"), scale("bunt"), scale("run"), scale("sp"), scale("rp")};
}

const Routes routes{
    {POST, "/roster/@all/strategy", changeTeamStrategy},
    {POST, "/roster/{playerId}/strategy", changePlayerStrategy},
    {GET, "/teams/@me/color", showColor},
    {POST, "/teams/@me/color", changeColor},
};

}  // namespace

std::map<int, Strategy> readStrategies(const Request& request) {
    std::map<int, Strategy> strategies;
    for (const std::string& entry : request.texts("strategy", '|')) {
        const std::vector<std::string> parts = split(entry, '=');
        require(parts.size() == 2);
        // An id given twice keeps the orders that came last.
        strategies[parseWithin(parts[0], 1, std::numeric_limits<int>::max())] = parseStrategy(parts[1]);
    }
    return strategies;
}

}  // namespace server
