#pragma once

#include "server/base/World.h"
#include "server/rules/Team.h"

// Clans: teams that play together under a master, in seasons at their home stadium. Some are run by the computer, so
// that a new player has clans to join.
//
// The area's routes are spread over files of their own, each with its own `const Routes routes{...}` at namespace
// scope (ClanRoutes.cpp holds GET /clan and is the model); the router gathers them all, so adding a file with a table
// is all that a new part of the area needs. What those files share is here.
namespace server {

struct ClanStadiumTuning {
    int stadiumId = 0;
    std::string stadiumName, region, imgPath;
    int maxTeamCnt = 0;
    FIELDS(stadiumId, stadiumName, region, imgPath, maxTeamCnt)
};

struct ComputerClanTuning {
    std::string name;
    int stadiumId = 0;
    /// Its computer-run members, the master among them.
    int members = 0;
    int strength = 58;
    bool recruitable = true;
    std::string greeting;
    FIELDS(name, stadiumId, members, strength, recruitable, greeting)
};

struct ClanTuning {
    static constexpr auto kFile = "clan.json";
    /// The lowest league grade that may join or found a clan.
    int minGrade = 1;
    int createAp = 0;
    /// How long a team that left a clan may not apply.
    int restrictedHours = 0;
    int minNameLength = 2, maxNameLength = 8;
    /// A computer-run master takes a pending application after so long.
    int acceptMinutes = 0;
    /// A person's clan that takes applications gets one from a computer-run team each so often, while it has fewer
    /// than so many waiting.
    int applicantMinutes = 0, computerApplicants = 0;
    int seasonDays = 7;
    /// Of the client's layouts: 1 or 2.
    int version = 2;
    int changeNameCash = 0, changeStadiumCash = 0;
    /// The season's points that a win and a draw give.
    int winPoint = 3, drawPoint = 1;
    int searchLimit = 20, recommendCount = 5, leaderboardSize = 30;
    std::vector<ClanStadiumTuning> stadiums;
    std::vector<ComputerClanTuning> computerClans;
    FIELDS(minGrade, createAp, restrictedHours, minNameLength, maxNameLength, acceptMinutes, applicantMinutes,
           computerApplicants, seasonDays, version, changeNameCash, changeStadiumCash, winPoint, drawPoint, searchLimit,
           recommendCount, leaderboardSize, stadiums, computerClans)

    /// Null when there is none with that id.
    const ClanStadiumTuning* stadium(int stadiumId) const;
};

/// A finished season of a clan, or of a team inside it.
struct ClanSeasonRecord {
    int year = 0, no = 0;
    int rank = 0;
    int point = 0, winCnt = 0, drawCnt = 0, loseCnt = 0;
    std::string stadiumName;
    FIELDS(year, no, rank, point, winCnt, drawCnt, loseCnt, stadiumName)
};

/// The season's record: of a clan, or of a member for its clan.
struct ClanScore {
    int point = 0, winCnt = 0, drawCnt = 0, loseCnt = 0;
    FIELDS(point, winCnt, drawCnt, loseCnt)
};

struct Clan {
    static constexpr auto kKind = "clan";

    int id = 0;
    std::string name;
    int stadiumId = 0;
    int masterId = 0;
    /// In the order they joined, the master among them.
    std::vector<int> memberIds;
    bool recruitable = true;
    std::string greeting;
    bool computer = false;
    Time createdAt = 0;
    /// Of the season that is running.
    ClanScore score;
    int activityPoint = 0;
    int champCnt = 0;
    /// Latest first.
    std::vector<ClanSeasonRecord> history;
    /// When a computer-run team next applies to it.
    Time nextApplicantAt = 0;
    FIELDS(id, name, stadiumId, masterId, memberIds, recruitable, greeting, computer, createdAt, score, activityPoint,
           champCnt, history, nextApplicantAt)

    Keys keys() const { return {{"name", name}, {"stadium", stadiumId}}; }
    int teamCnt() const { return static_cast<int>(memberIds.size()); }
    bool has(int teamId) const;
};

/// A team's part in clans, under its id: the clan it is in, or the one it applied to.
struct ClanMember {
    static constexpr auto kKind = "clanMember";

    int id = 0;
    int clanId = 0;
    Time joinedAt = 0;
    ClanScore score;
    int activityPoint = 0;
    /// The clan it waits to be taken by, while it is in none.
    int applyClanId = 0;
    Time applyAt = 0;
    /// It may not apply before then.
    Time barredUntil = 0;
    /// A championship badge that it may collect.
    bool badgeReceivable = false;
    /// Latest first.
    std::vector<ClanSeasonRecord> history;
    FIELDS(id, clanId, joinedAt, score, activityPoint, applyClanId, applyAt, barredUntil, badgeReceivable, history)

    Keys keys() const { return {{"clan", clanId}, {"applyClan", applyClanId}}; }
};

struct ClanSeason {
    static constexpr auto kKind = "clanSeason";

    int id = 0;
    int year = 0, no = 0;
    Time startAt = 0, endAt = 0;
    FIELDS(id, year, no, startAt, endAt)
};

/// Asked when the client asks for the clan area, of a team in a clan: a listener whose part of the area the team is in
/// (a clan match, say) sets `reply`; when nobody does, the reply is the clan's page.
struct ClanStateAsked {
    Team& me;
    Clan& clan;
    Json& reply;
};

/// The clan's page for a member is being written: for "playEnabled", "rewardEnabled", "missionComplete" and the like.
struct ClanPageWritten {
    Team& me;
    Clan& clan;
    Json& page;
};

const ClanTuning& clanTuning(World& world);

/// Makes what time has made due: the season's end, the computer's clans and what their masters decide. Every route of
/// the area calls it first.
ClanSeason& settleClans(World& world);

/// Null when the team is in none.
Clan* clanOf(World& world, const Team& team);
/// Refuses the request with NOT_CLAN_MEMBER when the team is in none.
Clan& myClan(World& world, const Team& team);
/// Refuses the request with NOT_CLAN_MASTER unless the team is its master.
Clan& clanIMaster(World& world, const Team& team);

/// Takes a team into a clan, dropping any application of it.
void joinClan(World& world, Clan& clan, Team& team);
/// Lets a team go, bars it from applying for a while, and gives a clan left without members up.
void leaveClan(World& world, Clan& clan, int teamId);
/// By the season's points, then its wins.
bool ranksBefore(const Clan& a, const Clan& b);
/// Of the stadium, by the season's points.
int clanRank(World& world, const Clan& clan);
int maxTeamCnt(World& world, const Clan& clan);

/// The state of the team in the clan area: the reply to GET /clan.
Json clanStateJson(World& world, Team& me);
/// Clan.
Json clanJson(World& world, const Clan& clan);
/// Stadium.
Json stadiumJson(const ClanStadiumTuning& stadium);
Json stadiumsJson(World& world);
/// FriendTeam.
Json friendTeamJson(World& world, Team& team);
/// ClanTeam.
Json clanTeamJson(World& world, int teamId);
/// ClanMainInfo, as `viewer` sees it.
Json clanPageJson(World& world, Team& viewer, Clan& clan);
/// ClanSeason.
Json clanSeasonJson(const ClanSeason& season);
/// "2026.03.02"
std::string clanDate(Time time);

}  // namespace server
