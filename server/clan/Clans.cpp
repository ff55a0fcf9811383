/*
 * Keeps the clans' seasons, memberships and applications, and writes them as JSON for the area's
 * routes. Time moves on demand: settleClans closes the seasons that have ended, then lets
 * computer-run masters and applicants act, so whoever reads clans calls it first. Membership is
 * stored twice, in the clan's memberIds and in the member's clanId, and joinClan and leaveClan
 * change both together. The page and the state are published while they are built, so that
 * listeners can fill in or replace parts.
 */
#include "server/clan/Clans.h"

#include <algorithm>

#include "server/base/Listen.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamMaker.h"

namespace server {
namespace {

void sortByScore(std::vector<Clan*>& clans) {
    // Clans equal in points and wins keep the order they came in, so exactly one of them gets the
    // better rank.
    std::stable_sort(clans.begin(), clans.end(), [](const Clan* a, const Clan* b) { return ranksBefore(*a, *b); });
}

// The computer's clans have played their games by the time anybody looks; a person's team plays its own.
void inventScore(World& world, Clan& clan) {
    const ClanTuning& tuning = clanTuning(world);
    // Only the score is cleared here. The activity points are added to what the clan has, so they
    // must be 0 on entry, as in a new clan or one whose season was just closed.
    clan.score = {};
    for (const int teamId : clan.memberIds) {
        if (!teamOf(world, teamId).computer) continue;
        ClanMember& member = world.of<ClanMember>(teamId);
        member.score.winCnt = world.random.between(0, 6);
        member.score.drawCnt = world.random.between(0, 2);
        member.score.loseCnt = world.random.between(0, 6);
        // With 3 points for a win and 1 for a draw, 4 wins, 1 draw and 2 losses make 13. The
        // clan's totals below are the sums of these invented records.
        member.score.point = member.score.winCnt * tuning.winPoint + member.score.drawCnt * tuning.drawPoint;
        member.activityPoint = world.random.between(0, 40) * 10;
        clan.score.point += member.score.point;
        clan.score.winCnt += member.score.winCnt;
        clan.score.drawCnt += member.score.drawCnt;
        clan.score.loseCnt += member.score.loseCnt;
        clan.activityPoint += member.activityPoint;
    }
}

void castComputerClans(World& world) {
    for (const ComputerClanTuning& made : clanTuning(world).computerClans) {
        Clan& clan = world.add(Clan{.name = made.name,
                                    .stadiumId = made.stadiumId,
                                    .recruitable = made.recruitable,
                                    .greeting = made.greeting,
                                    .computer = true,
                                    .createdAt = world.now});
        for (int i = 0; i < made.members; ++i) {
            Team& team = makeComputerTeam(world, made.strength + world.random.between(-3, 3));
            // The first team made becomes the master; 0 means that there is none yet.
            if (clan.masterId == 0) clan.masterId = team.id;
            joinClan(world, clan, team);
        }
        // Comes after the joins, because it walks memberIds and joinClan sets a member's score
        // back to zero.
        inventScore(world, clan);
    }
}

void beginSeason(World& world, ClanSeason& season, Time startAt, int no) {
    season.startAt = startAt;
    // The end is also the next season's start and no longer belongs to this one. seasonDays has to
    // be above 0, or the loop in settleClans would never get past the present.
    season.endAt = startAt + clanTuning(world).seasonDays * kDay;
    // A season belongs to the year it starts in, even when it ends in the next.
    season.year = Date(startAt).year;
    season.no = no;
}

// Each clan keeps its season, and so does each member; the best clan of each stadium is its champion.
void closeSeason(World& world, const ClanSeason& season) {
    const ClanTuning& tuning = clanTuning(world);
    // Clans are reached through the tuning's stadiums, so a stadium that has clans must stay in
    // that list for their seasons to be closed.
    for (const ClanStadiumTuning& stadium : tuning.stadiums) {
        std::vector<Clan*> clans = world.all<Clan>({"stadium", stadium.stadiumId});
        sortByScore(clans);
        int rank = 0;
        for (Clan* clan : clans) {
            ++rank;
            const ClanScore& score = clan->score;
            // Written before the reset below, since score refers to the clan's live record.
            // Inserting at the front keeps the latest season first.
            clan->history.insert(clan->history.begin(), {season.year, season.no, rank, score.point, score.winCnt,
                                                         score.drawCnt, score.loseCnt, stadium.stadiumName});
            // A stadium where nobody scored has no champion, although some clan is still ranked
            // first.
            const bool champion = rank == 1 && score.point > 0;
            if (champion) ++clan->champCnt;
            for (const int teamId : clan->memberIds) {
                ClanMember& member = world.of<ClanMember>(teamId);
                const ClanScore& own = member.score;
                // A member's record pairs the clan's rank with the member's own points and games.
                member.history.insert(member.history.begin(), {season.year, season.no, rank, own.point, own.winCnt,
                                                               own.drawCnt, own.loseCnt, stadium.stadiumName});
                if (champion) member.badgeReceivable = true;
                // Reset only after the record is written, because own is a reference to this
                // score.
                member.score = {};
                member.activityPoint = 0;
            }
            clan->score = {};
            clan->activityPoint = 0;
            // Invents the new season's results, so it has to follow the resets, which would
            // otherwise wipe them out.
            if (clan->computer) inventScore(world, *clan);
        }
    }
}

// A computer-run master takes whoever has waited long enough, while there is room.
void answerApplications(World& world) {
    const ClanTuning& tuning = clanTuning(world);
    for (ClanMember* applicant : world.all<ClanMember>()) {
        if (applicant->applyClanId == 0 || applicant->clanId != 0) continue;
        // An application made at 10:00 with 30 minutes to wait is taken by the first call from
        // 10:30 on.
        if (world.now < applicant->applyAt + tuning.acceptMinutes * kMinute) continue;
        Clan* clan = world.find<Clan>(applicant->applyClanId);
        // The count is read anew for each applicant, as joinClan raises it: with one place left
        // the first gets it and the others keep waiting. An application that cannot be taken now
        // is left as it is.
        if (!clan || !clan->computer || !clan->recruitable || clan->teamCnt() >= maxTeamCnt(world, *clan)) continue;
        joinClan(world, *clan, teamOf(world, applicant->id));
    }
}

// Computer-run teams apply to the clans of persons that recruit, so that a new master has somebody to take.
void sendApplicants(World& world) {
    const ClanTuning& tuning = clanTuning(world);
    for (Clan* clan : world.all<Clan>()) {
        if (clan->computer || !clan->recruitable) continue;
        // The first comes a while after the clan was founded.
        if (clan->nextApplicantAt == 0) clan->nextApplicantAt = clan->createdAt + tuning.applicantMinutes * kMinute;
        if (world.now < clan->nextApplicantAt) continue;
        const std::vector<int> waiting = world.ids<ClanMember>({"applyClan", clan->id});
        // Leaves nextApplicantAt in the past, so the next team applies on the first call after
        // there is room again. Persons' applications count towards the limit too.
        if (std::ssize(waiting) >= tuning.computerApplicants || clan->teamCnt() >= maxTeamCnt(world, *clan)) continue;
        const Team& team = makeComputerTeam(world, 58 + world.random.between(-4, 4));
        ClanMember& member = world.of<ClanMember>(team.id);
        member.applyClanId = clan->id;
        member.applyAt = world.now;
        // Counted from now and not from the time that was due, so a long absence brings one
        // applicant and no backlog: with 60 minutes between them, a call after 5 hours adds one
        // team and the next is due an hour later.
        clan->nextApplicantAt = world.now + tuning.applicantMinutes * kMinute;
    }
}

}  // namespace

const ClanStadiumTuning* ClanTuning::stadium(int stadiumId) const {
    const auto found = std::find_if(stadiums.begin(), stadiums.end(),
                                    [&](const ClanStadiumTuning& stadium) { return stadium.stadiumId == stadiumId; });
    return found == stadiums.end() ? nullptr : &*found;
}

bool Clan::has(int teamId) const {
    return std::find(memberIds.begin(), memberIds.end(), teamId) != memberIds.end();
}

const ClanTuning& clanTuning(World& world) {
    return world.tuning<ClanTuning>();
}

ClanSeason& settleClans(World& world) {
    ClanSeason& season = world.of<ClanSeason>();
    // A start of 0 marks a world whose seasons have not begun, so the computer's clans are cast
    // just once.
    if (season.startAt == 0) {
        beginSeason(world, season, world.now, 1);
        castComputerClans(world);
    }
    // Several seasons may have passed since the last call, and each is closed in turn: with 7 days
    // a season, a first call on day 16 closes two and leaves the third running.
    while (world.now >= season.endAt) {
        closeSeason(world, season);
        const Time startAt = season.endAt;
        // The year compared is still the old season's, since the arguments are worked out before
        // beginSeason overwrites it. If season 52 of 2026 ends on 2 January 2027, the next is
        // season 1 of 2027.
        beginSeason(world, season, startAt, Date(startAt).year == season.year ? season.no + 1 : 1);
    }
    // Done after the seasons are closed, so a newcomer starts in the running season and gets no
    // record of one that ended before it joined.
    answerApplications(world);
    sendApplicants(world);
    return season;
}

Clan* clanOf(World& world, const Team& team) {
    const ClanMember* member = world.find<ClanMember>(team.id);
    return member && member->clanId != 0 ? world.find<Clan>(member->clanId) : nullptr;
}

Clan& myClan(World& world, const Team& team) {
    Clan* clan = clanOf(world, team);
    require(clan != nullptr, "NOT_CLAN_MEMBER");
    return *clan;
}

Clan& clanIMaster(World& world, const Team& team) {
    // Membership is tested first, so a team without a clan is told NOT_CLAN_MEMBER and not
    // NOT_CLAN_MASTER.
    Clan& clan = myClan(world, team);
    require(clan.masterId == team.id, "NOT_CLAN_MASTER");
    return clan;
}

void joinClan(World& world, Clan& clan, Team& team) {
    // Checks neither room nor a clan the team may already be in; answerApplications tests both
    // before calling. The member's history, badge and bar are kept from earlier clans.
    ClanMember& member = world.of<ClanMember>(team.id);
    member.clanId = clan.id;
    member.joinedAt = world.now;
    member.score = {};
    member.activityPoint = 0;
    member.applyClanId = 0;
    member.applyAt = 0;
    // Keeps the ids unique, as a second entry would count the team twice in teamCnt and in every
    // walk over the members.
    if (!clan.has(team.id)) clan.memberIds.push_back(team.id);
}

void leaveClan(World& world, Clan& clan, int teamId) {
    // The clan's score is not touched, so what the team earned for it stays with the clan.
    std::erase(clan.memberIds, teamId);
    ClanMember& member = world.of<ClanMember>(teamId);
    member.clanId = 0;
    member.barredUntil = world.now + clanTuning(world).restrictedHours * kHour;
    if (clan.memberIds.empty()) {
        // Frees the applicants before the clan goes, or they would wait for one that no longer
        // exists. The caller must not use the clan after this branch.
        for (ClanMember* applicant : world.all<ClanMember>({"applyClan", clan.id})) applicant->applyClanId = 0;
        world.remove(clan);
    } else if (clan.masterId == teamId) {
        // memberIds is in joining order, so the longest-standing member takes over: with 7, 3 and
        // 9 and master 7 leaving, it is 3.
        clan.masterId = clan.memberIds.front();
    }
}

bool ranksBefore(const Clan& a, const Clan& b) {
    if (a.score.point != b.score.point) return a.score.point > b.score.point;
    return a.score.winCnt > b.score.winCnt;
}

int clanRank(World& world, const Clan& clan) {
    std::vector<Clan*> clans = world.all<Clan>({"stadium", clan.stadiumId});
    // The same order as in closeSeason, so the rank shown is the one that would be recorded if the
    // season ended now.
    sortByScore(clans);
    const auto found =
        std::find_if(clans.begin(), clans.end(), [&](const Clan* other) { return other->id == clan.id; });
    return static_cast<int>(found - clans.begin()) + 1;
}

int maxTeamCnt(World& world, const Clan& clan) {
    const ClanStadiumTuning* stadium = clanTuning(world).stadium(clan.stadiumId);
    // With 0 for an unknown stadium the clan counts as full and takes nobody.
    return stadium ? stadium->maxTeamCnt : 0;
}

std::string clanDate(Time time) {
    return Date(time).text();
}

Json stadiumJson(const ClanStadiumTuning& stadium) {
    return {{"stadiumId", stadium.stadiumId},
            {"stadiumName", stadium.stadiumName},
            {"imgPath", stadium.imgPath},
            {"region", stadium.region},
            {"maxTeamCnt", stadium.maxTeamCnt}};
}

Json stadiumsJson(World& world) {
    return Json::array(clanTuning(world).stadiums, &stadiumJson);
}

Json clanJson(World& world, const Clan& clan) {
    const ClanStadiumTuning* stadium = clanTuning(world).stadium(clan.stadiumId);
    return {{"clanId", clan.id},
            {"clanName", clan.name},
            {"teamCnt", clan.teamCnt()},
            {"recruitable", clan.recruitable},
            {"stadiumName", stadium ? stadium->stadiumName : std::string()},
            {"stadiumImgPath", stadium ? stadium->imgPath : std::string()},
            {"maxTeamCnt", maxTeamCnt(world, clan)},
            {"rank", clanRank(world, clan)},
            {"point", clan.score.point},
            {"winCnt", clan.score.winCnt},
            {"drawCnt", clan.score.drawCnt},
            {"loseCnt", clan.score.loseCnt}};
}

Json friendTeamJson(World& world, Team& team) {
    return {
        {"teamId", team.id},           {"teamName", team.name},
        {"badgeCode", team.badgeCode}, {"lastLoginDate", clanDate(team.lastSeenAt)},
        {"grade", team.grade},         {"overall", team.computer ? team.highOverall : Squad(world, team).overall()}};
}

Json clanTeamJson(World& world, int teamId) {
    const ClanMember& member = world.of<ClanMember>(teamId);
    return {{"teamId", teamId},
            {"date", clanDate(member.joinedAt)},
            {"point", member.score.point},
            {"winCnt", member.score.winCnt},
            {"drawCnt", member.score.drawCnt},
            {"loseCnt", member.score.loseCnt},
            {"activityPoint", member.activityPoint},
            {"team", friendTeamJson(world, teamOf(world, teamId))}};
}

Json clanSeasonJson(const ClanSeason& season) {
    return {{"year", season.year},
            {"no", season.no},
            {"startDateStr", clanDate(season.startAt)},
            {"endDateStr", clanDate(season.endAt)},
            {"endDate", season.endAt}};
}

Json clanPageJson(World& world, Team& viewer, Clan& clan) {
    const Team& master = teamOf(world, clan.masterId);
    const bool mine = clan.has(viewer.id);
    // The false flags are starting values that listeners may overwrite, as markMission does with
    // missionComplete. The number of applicants is shown to members only; others get 0.
    Json page{{"clan", clanJson(world, clan)},
              {"masterTeamName", master.name},
              {"masterBadgeCode", master.badgeCode},
              {"clanMaster", clan.masterId == viewer.id},
              {"applicantCnt", mine ? static_cast<int>(world.ids<ClanMember>({"applyClan", clan.id}).size()) : 0},
              {"season", clanSeasonJson(world.of<ClanSeason>())},
              {"clanTeams", Json::array(clan.memberIds, [&](int teamId) { return clanTeamJson(world, teamId); })},
              {"myClan", mine},
              {"playEnabled", false},
              {"rewardEnabled", false},
              {"greeting", clan.greeting},
              {"greetingRestricted", false},
              {"version", clanTuning(world).version},
              {"missionComplete", false},
              {"existPlayingGame", false}};
    // Published once the page is complete, because listeners get a reference to it and change it
    // in place. Nothing is published for a viewer from outside the clan.
    if (mine) publish(world, ClanPageWritten{viewer, clan, page});
    return page;
}

Json clanStateJson(World& world, Team& me) {
    // Has to come before the lookup, since it may take the team into the clan it applied to.
    settleClans(world);
    if (Clan* clan = clanOf(world, me)) {
        Json reply;
        publish(world, ClanStateAsked{me, *clan, reply});
        // A reply that is still null means that no listener claimed the request, so the team gets
        // the clan's page.
        if (!reply.isNull()) return reply;
        return clanPageJson(world, me, *clan).merge({{"type", "MAIN"}});
    }
    const ClanTuning& tuning = clanTuning(world);
    const ClanMember* member = world.find<ClanMember>(me.id);
    // The bar ends at barredUntil itself: a team barred until 12:00 is free at 12:00.
    const bool restricted = member && member->barredUntil > world.now;
    Json reply{{"type", "APPLY"},
               {"createAp", tuning.createAp},
               {"enabled", me.grade >= tuning.minGrade},
               {"restricted", restricted},
               {"restrictedHours", tuning.restrictedHours},
               {"recommendEnabled", true}};
    // restricted is true only when there is a member record, so the pointer is valid here.
    if (restricted) reply.set("restrictionResetDate", member->barredUntil);
    if (const Clan* applied = member && member->applyClanId ? world.find<Clan>(member->applyClanId) : nullptr) {
        reply.set("applyClan", clanJson(world, *applied));
        reply.set("applyDate", clanDate(member->applyAt));
    }
    return reply;
}

}  // namespace server
