/*
 * Lets a clan's master choose a goal for the season, measures it against the members' scores and
 * pays each member once a season. The choice is stored per clan and the payment per team, both
 * stamped with a season key, so a new season outdates them without any clearing. runningMission
 * and missionComplete decide the state, and the routes and the clan's page build on them. The
 * routes settle the clans first, since a stale season would keep an old choice running.
 */
#include <algorithm>

#include "server/base/Listen.h"
#include "server/clan/ClanGoals.h"
#include "server/http/Routes.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

constexpr char kGame[] = "GAME";
constexpr char kPoint[] = "POINT";

int countOf(const ClanMissionTuning& mission, const ClanScore& score) {
    // GAME counts games played, any other code counts points: 2 wins, 1 draw and 3 losses are 6
    // games, or 7 points when a win gives 3 and a draw 1.
    return mission.missionCode == kGame ? score.winCnt + score.drawCnt + score.loseCnt : score.point;
}

// The highest level of the kind that a clan of this size may choose; 0 when none.
int maxLevel(World& world, const Clan& clan, const std::string& code) {
    int best = 0;
    for (const ClanMissionTuning& mission : clanGoalsTuning(world).missions) {
        // Looks at every entry, so the table needs no order. With levels 1, 2 and 3 asking for 1,
        // 5 and 10 teams, a clan of 6 gets 2.
        if (mission.missionCode == code && clan.teamCnt() >= mission.minTeams) best = std::max(best, mission.lv);
    }
    return best;
}

Json missionDataJson(const ClanMissionTuning& mission) {
    return {{"missionCode", mission.missionCode},
            {"lv", mission.lv},
            {"clanGoalCnt", mission.clanGoalCnt},
            {"teamGoalCnt", mission.teamGoalCnt},
            {"descr", mission.descr}};
}

bool missionRewardEnabled(World& world, const Clan& clan, const Team& me) {
    const ClanMissionTuning* mission = runningMission(world, clan);
    if (!mission || !missionComplete(world, clan, *mission)) return false;
    const ClanGoalsTaken* taken = world.find<ClanGoalsTaken>(me.id);
    // No record, or one with another season's key, means that the team has not been paid for this
    // season.
    return !taken || taken->missionSeasonKey != seasonKeyOf(world.of<ClanSeason>());
}

// The master chooses while none runs; the members wait for that choice.
Json missionJson(World& world, Team& me, Clan& clan) {
    if (const ClanMissionTuning* mission = runningMission(world, clan)) {
        return {{"type", "PROGRESS"},
                {"missionData", missionDataJson(*mission)},
                {"complete", missionComplete(world, clan, *mission)},
                {"clanTeams", Json::array(clan.memberIds, [&](int teamId) { return clanTeamJson(world, teamId); })},
                {"rewardEnabled", missionRewardEnabled(world, clan, me)}};
    }
    if (clan.masterId != me.id) return {{"type", "NONE"}};
    const ClanMission* previous = world.find<ClanMission>(clan.id);
    const bool chosenBefore = previous && !previous->missionCode.empty();
    // The clan may have shrunk since its last choice, so an earlier level 3 is offered as 2 when
    // the clan now reaches only 2.
    return {{"type", "GOAL"},
            {"prevClanMission",
             {{"missionCode", chosenBefore ? previous->missionCode : kGame},
              {"lv", chosenBefore ? std::min(previous->lv, maxLevel(world, clan, previous->missionCode)) : 1}}},
            {"gameMaxLv", maxLevel(world, clan, kGame)},
            {"pointMaxLv", maxLevel(world, clan, kPoint)},
            {"missionDataList", Json::array(clanGoalsTuning(world).missions, &missionDataJson)}};
}

Json getMission(World& world, Team& me, const Request&) {
    settleClans(world);
    return missionJson(world, me, myClan(world, me));
}

Json setMissionGoal(World& world, Team& me, const Request& request) {
    const ClanSeason& season = settleClans(world);
    Clan& clan = clanIMaster(world, me);
    require(!runningMission(world, clan), "CANNOT_SET_CLAN_MISSION_GOAL");
    const std::string& code = request.text("missionCode");
    const int lv = request.integer("lv", 1);
    // Both tests are needed: maxLevel alone would let through a level that the table lacks, such
    // as 0.
    require(clanGoalsTuning(world).mission(code, lv) && lv <= maxLevel(world, clan, code));
    ClanMission& mission = world.of<ClanMission>(clan.id);
    mission.seasonKey = seasonKeyOf(season);
    mission.missionCode = code;
    mission.lv = lv;
    return missionJson(world, me, clan);
}

Json receiveMissionReward(World& world, Team& me, const Request& request) {
    const ClanSeason& season = settleClans(world);
    Clan& clan = myClan(world, me);
    require(missionRewardEnabled(world, clan, me), "CANNOT_RECEIVE_CLAN_REWARD");
    // The running mission cannot be null here, because missionRewardEnabled has just found it.
    const Receipt receipt = grant(world, me, runningMission(world, clan)->reward, request);
    // The mark that makes missionRewardEnabled false for this team until the season key changes.
    world.of<ClanGoalsTaken>(me.id).missionSeasonKey = seasonKeyOf(season);
    return teamAndRosterJson(world, me, {{"reward", receipt}});
}

void markMission(World& world, const ClanPageWritten& page) {
    if (missionRewardEnabled(world, page.clan, page.me)) page.page.set("missionComplete", true);
}

const Listen<ClanPageWritten> pages{markMission};
const Routes routes{
    {GET, "/clan/mission", getMission},
    {POST, "/clan/mission/goal", setMissionGoal},
    {POST, "/clan/mission/reward", receiveMissionReward},
};

}  // namespace

const ClanMissionTuning* ClanGoalsTuning::mission(const std::string& code, int lv) const {
    const auto found = std::find_if(missions.begin(), missions.end(), [&](const ClanMissionTuning& mission) {
        return mission.missionCode == code && mission.lv == lv;
    });
    return found == missions.end() ? nullptr : &*found;
}

const ClanMissionTuning* runningMission(World& world, const Clan& clan) {
    const ClanMission* mission = world.find<ClanMission>(clan.id);
    // A choice from another season counts as none, which is what lets the master choose again.
    if (!mission || mission->seasonKey != seasonKeyOf(world.of<ClanSeason>())) return nullptr;
    return clanGoalsTuning(world).mission(mission->missionCode, mission->lv);
}

bool missionComplete(World& world, const Clan& clan, const ClanMissionTuning& mission) {
    int total = 0;
    for (const int teamId : clan.memberIds) {
        const int count = countOf(mission, world.of<ClanMember>(teamId).score);
        // Each member has to reach its own goal, whatever the sum: with a team goal of 2 and a
        // clan goal of 10, counts of 5, 4 and 1 add up to 10 and still fail.
        if (count < mission.teamGoalCnt) return false;
        total += count;
    }
    return total >= mission.clanGoalCnt;
}

}  // namespace server
