// Prepared states of a clan that the player runs: its members and applicants, its season's record and its past.

#include <fmt/format.h>

#include "server/clan/ClanGoals.h"
#include "server/rules/TeamMaker.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

using server::Clan;
using server::ClanMember;
using server::Team;
using server::World;

Clan& clanOfMine(World& world, const Team& team) {
    Clan* clan = server::clanOf(world, team);
    if (!clan) throw Failure("the team is in no clan");
    return *clan;
}

// "given ownClan N [STADIUM]": the player has founded a clan, which N computer-run teams have joined since.
void foundClan(Session& session, Args& args) {
    const int members = args.integer();
    const int stadiumId = args.integerOr(1);
    withMyTeam(session, [&](World& world, Team& team) {
        server::settleClans(world);
        if (server::clanOf(world, team)) throw Failure("the team is in a clan already");
        Clan& clan =
            world.add(Clan{.name = "노을클랜", .stadiumId = stadiumId, .masterId = team.id, .createdAt = world.now});
        server::joinClan(world, clan, team);
        for (int i = 0; i < members; ++i) server::joinClan(world, clan, server::makeComputerTeam(world, 55 + i % 5));
    });
}

// "given clanApplicants N": that many computer-run teams wait for the player's clan to take them.
void addApplicants(Session& session, Args& args) {
    const int count = args.integer();
    withMyTeam(session, [&](World& world, Team& team) {
        const Clan& clan = clanOfMine(world, team);
        for (int i = 0; i < count; ++i) {
            ClanMember& applicant = world.of<ClanMember>(server::makeComputerTeam(world, 56).id);
            applicant.applyClanId = clan.id;
            applicant.applyAt = world.now;
        }
    });
}

// "given clanActivity N": the clan's contribution this season.
void setActivity(Session& session, Args& args) {
    const int point = args.integer();
    withMyTeam(session, [&](World& world, Team& team) { clanOfMine(world, team).activityPoint = point; });
}

// "given clanScores WINS POINTS": every member's season in the clan's matches.
void setScores(Session& session, Args& args) {
    const int wins = args.integer();
    const int points = args.integer();
    withMyTeam(session, [&](World& world, Team& team) {
        for (const int teamId : clanOfMine(world, team).memberIds)
            world.of<ClanMember>(teamId).score = {.point = points, .winCnt = wins};
    });
}

// "given clanChampion": the clan won a past season, and the player may collect the badge.
void crownClan(Session& session, Args&) {
    withMyTeam(session, [&](World& world, Team& team) {
        Clan& clan = clanOfMine(world, team);
        const server::ClanSeason& season = server::settleClans(world);
        const server::ClanSeasonRecord record{
            .year = season.year - 1,
            .no = 3,
            .rank = 1,
            .point = 1240,
            .winCnt = 14,
            .drawCnt = 2,
            .loseCnt = 3,
            .stadiumName = server::clanTuning(world).stadium(clan.stadiumId)->stadiumName};
        clan.history.insert(clan.history.begin(), record);
        ++clan.champCnt;
        ClanMember& member = world.of<ClanMember>(team.id);
        // The team's own share of that season.
        server::ClanSeasonRecord own = record;
        own.point = 240;
        own.winCnt = 9;
        own.drawCnt = 1;
        own.loseCnt = 2;
        member.history.insert(member.history.begin(), own);
        member.badgeReceivable = true;
    });
}

const Command kCommands[] = {
    {"given ownClan", foundClan},    {"given clanApplicants", addApplicants}, {"given clanActivity", setActivity},
    {"given clanScores", setScores}, {"given clanChampion", crownClan},
};

}  // namespace
}  // namespace dugout::drive
