/*
 * Shows a team's own page and those of other teams, and changes its greeting, name, equipment and
 * badge. A rename uses up a ticket if the team holds one, and otherwise costs a price that depends
 * on whether it has paid for a rename before, which Renames counts under the team's id. The price
 * route and the rename both ask renamePrice, so they agree on the cost.
 */
#include "server/http/Routes.h"
#include "server/rules/Constants.h"
#include "server/rules/Items.h"
#include "server/rules/Wire.h"
#include "server/rules/Words.h"
#include "server/team/OfficeTuning.h"

namespace server {
namespace {

constexpr char kRenameTicket[] = "RENAME_TICKET";
constexpr int kMinGreetingLength = 2;

struct Renames {
    static constexpr auto kKind = "renames";
    int id = 0;
    int count = 0;
    FIELDS(id, count)
};

Json showOwnTeam(World& world, Team& me, const Request&) {
    return teamDetailJson(world, me, me);
}

Json showTeam(World& world, Team& me, const Request& request) {
    return teamVisitJson(world, me, teamOf(world, request.integer("teamId")));
}

Json changeGreeting(World& world, Team& me, const Request& request) {
    me.greeting = readPublicText(world, request, "greeting", kMinGreetingLength,
                                 world.tuning<OfficeTuning>().maxGreetingLength, "INVALID_GREETING_LENGTH");
    return {{"greeting", me.greeting}};
}

// Free with a ticket in hand; without one, firstRename while the count is 0 and rename after that.
Price renamePrice(World& world, const Team& team) {
    if (itemCount(team, kRenameTicket) > 0) return {};
    const auto& tuning = world.tuning<OfficeTuning>();
    return world.of<Renames>(team.id).count == 0 ? tuning.firstRename : tuning.rename;
}

Json showRenamePrice(World& world, Team& me, const Request&) {
    return {{"item", offerJson(world, me, {.code = kRenameTicket, .price = renamePrice(world, me)})}};
}

Json rename(World& world, Team& me, const Request& request) {
    const auto& constants = world.tuning<Constants>();
    const std::string name = readPublicText(world, request, "teamName", constants.minTeamNameLength,
                                            constants.maxTeamNameLength, "INVALID_TEAM_NAME_LENGTH");
    // Sending the current name ends here, before a ticket or a payment is taken.
    if (name == me.name) return teamJson(world, me);
    require(isNameFree<Team>(world, name, me.id), "DUPLICATE_TEAM_NAME");
    if (itemCount(me, kRenameTicket) > 0) {
        takeItem(me, kRenameTicket);
    } else {
        pay(world, me, renamePrice(world, me));
        // Raised after the price is worked out, and not for a ticket: a team that first renames by
        // ticket still pays firstRename for its first paid one.
        ++world.of<Renames>(me.id).count;
    }
    me.name = name;
    return teamJson(world, me);
}

Json saveInventory(World& world, Team& me, const Request& request) {
    // The request lists the complete outfit, so whatever it leaves out comes off.
    me.equipped.clear();
    for (const std::string& code : request.texts("itemAttrCodes")) {
        const Item& item = itemOf(world, code);
        require(itemCount(me, code) > 0, "NOT_ENOUGH_ITEM");
        // One item per category: emplace returns false for a second one, which refuses the
        // request.
        require(item.isEquipment() && me.equipped.emplace(item.category, code).second);
    }
    me.badgeCode = request.text("badgeCode");
    require(hasBadge(me, me.badgeCode));
    return teamJson(world, me);
}

const Routes routes{
    {GET, "/teams/@me", showOwnTeam},
    {GET, "/teams/{teamId}", showTeam},
    {POST, "/teams/@me/greeting", changeGreeting},
    {GET, "/teams/@me/teamName", showRenamePrice},
    {POST, "/teams/@me/teamName", rename},
    {POST, "/teams/@me/inventory", saveInventory},
};

}  // namespace
}  // namespace server
