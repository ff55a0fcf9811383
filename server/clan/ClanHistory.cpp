/*
 * Answers four requests of a team that is in a clan. Each handler settles the clans first, so that
 * a season that has just ended is already in the histories, and then fetches the team's clan,
 * which refuses a team without one. The histories are only read here; what changes is the badge
 * flag and the membership.
 */
#include "server/clan/ClanGoals.h"
#include "server/http/Routes.h"
#include "server/rules/Wire.h"

// The clan's past seasons and the champion badge, the team's own seasons in the clan, and leaving it.
namespace server {
namespace {

Json historyJson(World& world, Team& me, const Clan& clan) {
    const ClanMember* member = world.find<ClanMember>(me.id);
    return {{"crtDate", clanDate(clan.createdAt)},
            {"champCnt", clan.champCnt},
            {"badgeReceivable", member && member->badgeReceivable},
            {"list", clan.history}};
}

Json getHistory(World& world, Team& me, const Request&) {
    settleClans(world);
    return historyJson(world, me, myClan(world, me));
}

Json getTeamHistory(World& world, Team& me, const Request&) {
    settleClans(world);
    const Clan& clan = myClan(world, me);
    const ClanMember& member = world.of<ClanMember>(me.id);
    return {{"regDate", clanDate(member.joinedAt)}, {"master", clan.masterId == me.id}, {"list", member.history}};
}

Json receiveBadge(World& world, Team& me, const Request& request) {
    settleClans(world);
    const Clan& clan = myClan(world, me);
    ClanMember& member = world.of<ClanMember>(me.id);
    require(member.badgeReceivable, "CANNOT_RECEIVE_CLAN_BADGE");
    // Cleared before historyJson runs, so the reply already shows the badge as taken and a second
    // request is refused above.
    member.badgeReceivable = false;
    const Receipt receipt = grant(world, me, clanGoalsTuning(world).championReward, request);
    return {{"history", historyJson(world, me, clan)}, {"reward", receipt}};
}

// The master hands the clan over first.
Json leave(World& world, Team& me, const Request&) {
    settleClans(world);
    Clan& clan = myClan(world, me);
    require(clan.masterId != me.id, "CANNOT_LEAVE_CLAN_MASTER");
    // The master was refused above and stays a member, so this cannot empty the clan. The state
    // built next is that of a team without one.
    leaveClan(world, clan, me.id);
    return {{"team", teamJson(world, me)}, {"info", clanStateJson(world, me)}};
}

const Routes routes{
    {GET, "/clan/history", getHistory},
    {GET, "/clan/teamHistory", getTeamHistory},
    {POST, "/clan/badge", receiveBadge},
    {POST, "/clan/leave", leave},
};

}  // namespace
}  // namespace server
