/*
 * Counts members' games into a contribution for the season and hands out the reward it earns.
 * Deeds reach countGame through a listener and raise the points of both the member and the clan.
 * activityRewardEnabled compares the clan's points with the tuned goal and the team's last
 * collected season with the present one. The activity page, the mark on the clan page and the
 * collection itself all ask it, so they agree on who may collect.
 */
#include "server/base/Listen.h"
#include "server/clan/ClanGoals.h"
#include "server/http/Routes.h"
#include "server/rules/Events.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

Json activityJson(World& world, Team& me, Clan& clan) {
    const ClanActivityTuning& tuning = clanGoalsTuning(world).activity;
    return {{"activityPoint", clan.activityPoint},
            {"rewardActivityPoint", tuning.rewardPoint},
            {"rewardEnabled", activityRewardEnabled(world, clan, me)},
            {"clanTeams", Json::array(clan.memberIds, [&](int teamId) { return clanTeamJson(world, teamId); })},
            {"version", clanTuning(world).version}};
}

Json getActivity(World& world, Team& me, const Request&) {
    settleClans(world);
    return activityJson(world, me, myClan(world, me));
}

Json receiveActivityReward(World& world, Team& me, const Request& request) {
    const ClanSeason& season = settleClans(world);
    Clan& clan = myClan(world, me);
    require(activityRewardEnabled(world, clan, me), "CANNOT_RECEIVE_CLAN_REWARD");
    // Marks the season as collected before the answer is built, so activityJson already reports
    // the reward as no longer enabled. The clan's points are not spent, and other members can
    // still collect.
    world.of<ClanGoalsTaken>(me.id).activitySeasonKey = seasonKeyOf(season);
    const Receipt receipt = grant(world, me, clanGoalsTuning(world).activity.reward, request);
    return teamAndRosterJson(world, me, {{"reward", receipt}, {"activity", activityJson(world, me, clan)}});
}

// A member's games count for its clan, whatever the mode.
void countGame(World& world, const Deed& deed) {
    if (deed.team.computer || (deed.kind != "GAME" && deed.kind != "WIN")) return;
    Clan* clan = clanOf(world, deed.team);
    if (!clan) return;
    const ClanActivityTuning& tuning = clanGoalsTuning(world).activity;
    // With the default points, a GAME deed of amount 3 adds 3 and a WIN deed of amount 1 adds 2.
    const int point = deed.amount * (deed.kind == "WIN" ? tuning.winPoint : tuning.gamePoint);
    // The same number goes to member and clan, so that the members' shares explain the clan's
    // total.
    world.of<ClanMember>(deed.team.id).activityPoint += point;
    clan->activityPoint += point;
}

void markActivityReward(World& world, const ClanPageWritten& page) {
    // Sets the field only when there is something to collect; otherwise the page stays as it was
    // written.
    if (activityRewardEnabled(world, page.clan, page.me)) page.page.set("rewardEnabled", true);
}

const Listen<Deed> games{countGame};
const Listen<ClanPageWritten> pages{markActivityReward};
const Routes routes{
    {GET, "/clan/activity", getActivity},
    {POST, "/clan/activity/reward", receiveActivityReward},
};

}  // namespace

const ClanGoalsTuning& clanGoalsTuning(World& world) {
    return world.tuning<ClanGoalsTuning>();
}

// Year 2014 with number 5 gives 201405. Keys stay distinct and in order while the number is below
// 100. ClanGoalsTaken starts at 0, which stands for nothing collected.
int seasonKeyOf(const ClanSeason& season) {
    return season.year * 100 + season.no;
}

bool activityRewardEnabled(World& world, const Clan& clan, const Team& me) {
    const ClanActivityTuning& tuning = clanGoalsTuning(world).activity;
    const ClanGoalsTaken* taken = world.find<ClanGoalsTaken>(me.id);
    // Reads the season as stored, without settling it, which is why getActivity and
    // receiveActivityReward call settleClans beforehand.
    const int season = seasonKeyOf(world.of<ClanSeason>());
    // Reaching the goal exactly is enough. A team without a record has collected nothing yet.
    return clan.activityPoint >= tuning.rewardPoint && (!taken || taken->activitySeasonKey != season);
}

}  // namespace server
