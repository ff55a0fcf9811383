/*
 * Serves the pages and actions with which a master runs a clan. Each handler gets its clan from
 * administered, checks the request against it, changes the clan or a team's ClanMember record, and
 * answers with JSON built after the change. Applicants are found by the applyClanId in their
 * records, members by the clan's memberIds. applicantOf and otherMemberOf guard the actions on
 * another team, so that a master reaches only teams tied to the own clan.
 */
#include "server/clan/Clans.h"
#include "server/http/Routes.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "server/rules/Words.h"

// The master's administration of the clan: its name, stadium and recruiting, its applicants and members, and its end.
// Every route is the master's alone.
namespace server {
namespace {

// Answers both a move to a stadium too small for the clan and the acceptance of a team beyond its
// room.
constexpr char kFull[] = "EXCEED_MAX_CLAN_TEAM_CNT";

// Shared by the page and by the changes of name, stadium and recruiting, so the client gets the
// same fields, prices included, after each.
Json manageInfoJson(World& world, const Clan& clan) {
    const ClanTuning& tuning = clanTuning(world);
    return {{"clan", clanJson(world, clan)},
            {"changeNameCash", tuning.changeNameCash},
            {"changeStadiumCash", tuning.changeStadiumCash},
            {"recruitable", clan.recruitable},
            {"stadiums", stadiumsJson(world)},
            {"stadiumId", clan.stadiumId}};
}

// The master's own clan, with what time has made due.
Clan& administered(World& world, Team& me) {
    // Must come before the lookup, so that the checks and changes of each handler work on the
    // settled state.
    settleClans(world);
    return clanIMaster(world, me);
}

Json applicantsJson(World& world, const Clan& clan) {
    // A ClanMember record has the id of its team, so the applicant's id serves as teamId and finds
    // the team.
    return Json::array(world.all<ClanMember>({"applyClan", clan.id}), [&](const ClanMember* applicant) {
        return Json{{"teamId", applicant->id},
                    {"date", clanDate(applicant->applyAt)},
                    {"team", friendTeamJson(world, teamOf(world, applicant->id))}};
    });
}

Json teamsJson(World& world, const Clan& clan) {
    return {{"clan", clanJson(world, clan)},
            {"teams", Json::array(clan.memberIds, [&](int teamId) { return clanTeamJson(world, teamId); })}};
}

// Basic

Json getManageInfo(World& world, Team& me, const Request&) {
    return manageInfoJson(world, administered(world, me));
}

Json changeName(World& world, Team& me, const Request& request) {
    Clan& clan = administered(world, me);
    const ClanTuning& tuning = clanTuning(world);
    const std::string name = readPublicText(world, request, "clanName", tuning.minNameLength, tuning.maxNameLength,
                                            "INVALID_CLAN_NAME_LENGTH");
    require(isNameFree<Clan>(world, name, clan.id), "DUPLICATE_CLAN_NAME");
    // Sending the present name again costs nothing and still gets the full answer.
    if (name != clan.name) {
        pay(world, me, {.cash = tuning.changeNameCash});
        clan.name = name;
    }
    return {{"team", teamJson(world, me)}, {"info", manageInfoJson(world, clan)}};
}

Json changeRecruit(World& world, Team& me, const Request& request) {
    Clan& clan = administered(world, me);
    // Stops new applications and recommendations only. Teams that have already applied can still
    // be accepted, as acceptApplicant does not look at this flag.
    clan.recruitable = request.flag("recruitable");
    return manageInfoJson(world, clan);
}

Json changeStadium(World& world, Team& me, const Request& request) {
    Clan& clan = administered(world, me);
    const ClanTuning& tuning = clanTuning(world);
    const ClanStadiumTuning* stadium = tuning.stadium(request.integer("stadiumId"));
    // An id that the tuning does not know gives null, which must not reach the lines below.
    require(stadium != nullptr);
    // Choosing the present stadium again skips the charge and the check of its size.
    if (stadium->stadiumId != clan.stadiumId) {
        // The members move along, so all must fit: 20 teams may move to a stadium for 20, but 21
        // may not.
        require(clan.teamCnt() <= stadium->maxTeamCnt, kFull);
        pay(world, me, {.cash = tuning.changeStadiumCash});
        clan.stadiumId = stadium->stadiumId;
    }
    return {{"team", teamJson(world, me)}, {"info", manageInfoJson(world, clan)}};
}

// Only a clan that its master alone is left in may be closed.
Json closeClan(World& world, Team& me, const Request&) {
    Clan& clan = administered(world, me);
    require(clan.teamCnt() == 1, "CANNOT_CLOSE_CLAN");
    // From here on the answer is built from the team alone; `clan`, which has just lost its last
    // member, is not read again.
    leaveClan(world, clan, me.id);
    return {{"team", teamJson(world, me)}, {"info", clanStateJson(world, me)}};
}

// Applicants

ClanMember& applicantOf(World& world, const Clan& clan, const Request& request) {
    ClanMember* applicant = world.find<ClanMember>(request.integer("teamId"));
    // The record must exist, be in no clan and name this clan. So an application that was
    // cancelled, or since sent to another clan, is no longer found.
    require(applicant && applicant->clanId == 0 && applicant->applyClanId == clan.id, "NOT_FOUND");
    return *applicant;
}

Json getApplicants(World& world, Team& me, const Request&) {
    return applicantsJson(world, administered(world, me));
}

Json acceptApplicant(World& world, Team& me, const Request& request) {
    Clan& clan = administered(world, me);
    const ClanMember& applicant = applicantOf(world, clan, request);
    // Strictly less, because the join adds a team: with room for 20, the clan may have 19 at this
    // point. The room is checked again here because applying reserves none.
    require(clan.teamCnt() < maxTeamCnt(world, clan), kFull);
    joinClan(world, clan, teamOf(world, applicant.id));
    return {{"applicants", applicantsJson(world, clan)}};
}

Json denyApplicant(World& world, Team& me, const Request& request) {
    Clan& clan = administered(world, me);
    ClanMember& applicant = applicantOf(world, clan, request);
    // Zero stands for no application, the same state that cancelApply leaves. barredUntil is
    // untouched, so a denial bars the team from nothing.
    applicant.applyClanId = 0;
    applicant.applyAt = 0;
    return {{"applicants", applicantsJson(world, clan)}};
}

// Members

int otherMemberOf(const Clan& clan, const Team& me, const Request& request) {
    const int teamId = request.integer("teamId");
    // The master is excluded because a kick would leave masterId naming a team outside the clan;
    // the master's own way out is closeClan, or a transfer first.
    require(teamId != me.id && clan.has(teamId), "NOT_FOUND");
    return teamId;
}

Json getTeams(World& world, Team& me, const Request&) {
    return teamsJson(world, administered(world, me));
}

Json kickTeam(World& world, Team& me, const Request& request) {
    Clan& clan = administered(world, me);
    leaveClan(world, clan, otherMemberOf(clan, me, request));
    return teamsJson(world, clan);
}

// The old master stays a member; the clan area then shows it the member's page.
Json transferClan(World& world, Team& me, const Request& request) {
    Clan& clan = administered(world, me);
    // Only the id changes; memberIds stays as it is. The new master is known to be a member, since
    // otherMemberOf has checked it.
    clan.masterId = otherMemberOf(clan, me, request);
    return clanStateJson(world, me);
}

// The name in braces is the one that applicantOf and otherMemberOf ask the request for, so the two
// must change together.
const Routes routes{
    {GET, "/clan/manage", getManageInfo},
    {POST, "/clan/name", changeName},
    {POST, "/clan/recruit", changeRecruit},
    {POST, "/clan/stadium", changeStadium},
    {POST, "/clan/close", closeClan},
    {GET, "/clan/applicants", getApplicants},
    {POST, "/clan/applicants/{teamId}/accept", acceptApplicant},
    {POST, "/clan/applicants/{teamId}/deny", denyApplicant},
    {GET, "/clan/teams", getTeams},
    {POST, "/clan/teams/{teamId}/kick", kickTeam},
    {POST, "/clan/teams/{teamId}/transfer", transferClan},
};

}  // namespace
}  // namespace server
