/*
 * Turns reply nodes into the records behind the clan screens. Constructors copy plain fields and
 * build nested records from child nodes, held by shared pointers so that screens can pass them on.
 * Lists mostly go through readOptionalList, and a few single children are built only if they are
 * objects, which leaves their pointers null otherwise. The layout version falls back to 1 where a
 * reply does not give one.
 */
#include "model/clan/ClanRecords.h"

#include "model/Parsing.h"
#include "model/Player.h"
#include "model/TacticInfo.h"
#include "model/Team.h"

namespace dugout {
namespace {

// Member and applicant nodes both nest their team under "team". Their own teamId sits beside it
// and is read separately from the one inside FriendTeam.
std::shared_ptr<FriendTeam> readTeam(const JSONNode& node) {
    return std::make_shared<FriendTeam>(node["team"]);
}

}  // namespace

Clan::Clan(const JSONNode& node)
    : clanId(node["clanId"].asInt()),
      clanName(node["clanName"].asString()),
      teamCnt(node["teamCnt"].asInt()),
      recruitable(node["recruitable"].asBool()),
      stadiumName(node["stadiumName"].asString()),
      stadiumImgPath(node["stadiumImgPath"].asString()),
      maxTeamCnt(node["maxTeamCnt"].asInt()),
      rank(node["rank"].asInt()),
      point(node["point"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()) {}

Stadium::Stadium(const JSONNode& node)
    : stadiumId(node["stadiumId"].asInt()),
      stadiumName(node["stadiumName"].asString()),
      imgPath(node["imgPath"].asString()),
      region(node["region"].asString()),
      maxTeamCnt(node["maxTeamCnt"].asInt()) {}

// The games, points and activity come from the member's own node, while the nested team only says
// who it is.
ClanTeam::ClanTeam(const JSONNode& node)
    : teamId(node["teamId"].asInt()),
      date(node["date"].asString()),
      point(node["point"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      activityPoint(node["activityPoint"].asInt()),
      team(readTeam(node)) {}

ClanApplicant::ClanApplicant(const JSONNode& node)
    : teamId(node["teamId"].asInt()), date(node["date"].asString()), team(readTeam(node)) {}

ClanApplicantList::ClanApplicantList(const JSONNode& array) : applicants(array.asSharedList<ClanApplicant>()) {}

ClanTeams::ClanTeams(const JSONNode& node)
    : clan(std::make_shared<Clan>(node["clan"])), teams(node["teams"].asSharedList<ClanTeam>()) {}

// Members are initialised in the order the struct declares them, so applyClan is already set when
// applyDate tests it. Declaring applyDate first would make that test read an unset pointer. Only
// an object under "applyClan" produces a clan; otherwise the pointer is null, isApplying() is
// false and the date is left empty without being looked up.
ClanApplyInfo::ClanApplyInfo(const JSONNode& node)
    : createAp(node["createAp"].asInt()),
      enabled(node["enabled"].asBool()),
      restricted(node["restricted"].asBool()),
      restrictedHours(node["restrictedHours"].asInt()),
      restrictionResetDate(node.getLong("restrictionResetDate")),
      applyClan(node.find("applyClan").value_or(JSONNode()).isObject() ? node.getShared<Clan>("applyClan") : nullptr),
      applyDate(applyClan ? node["applyDate"].asString() : std::string()),
      recommendEnabled(node.getBool("recommendEnabled")) {}

ClanCreateInfo::ClanCreateInfo(const JSONNode& node)
    : createAp(node["createAp"].asInt()),
      stadiums(readOptionalList<Stadium>(node, "stadiums")),
      minClanNameLength(node["minClanNameLength"].asInt()),
      maxClanNameLength(node["maxClanNameLength"].asInt()) {}

// endDate is read as a long because it counts milliseconds: a 32-bit int would hold less than 25
// days of them.
ClanSeason::ClanSeason(const JSONNode& node)
    : year(node["year"].asInt()),
      no(node["no"].asInt()),
      startDateStr(node["startDateStr"].asString()),
      endDateStr(node["endDateStr"].asString()),
      endDate(node["endDate"].asLong()) {}

// The && means the restriction flag counts only if the reply has a greeting field:
// greetingRestricted set to true without one still ends as false. The test is for the field, not
// for its text.
ClanMainInfo::ClanMainInfo(const JSONNode& node)
    : clan(std::make_shared<Clan>(node["clan"])),
      masterTeamName(node["masterTeamName"].asString()),
      masterBadgeCode(node["masterBadgeCode"].asString()),
      clanMaster(node["clanMaster"].asBool()),
      applicantCnt(node["applicantCnt"].asInt()),
      season(std::make_shared<ClanSeason>(node["season"])),
      clanTeams(readOptionalList<ClanTeam>(node, "clanTeams")),
      myClan(node["myClan"].asBool()),
      playEnabled(node["playEnabled"].asBool()),
      rewardEnabled(node["rewardEnabled"].asBool()),
      greeting(node.getString("greeting")),
      // Without a greeting there is nothing to hide.
      greetingRestricted(node.has("greeting") && node.getBool("greetingRestricted")),
      version(node.getInt("version", 1)),
      missionComplete(node.getBool("missionComplete")),
      existPlayingGame(node.getBool("existPlayingGame")) {}

// recruitable is read from this node and is separate from clan->recruitable, which comes from the
// nested clan. Changing one leaves the other as it was, so code that edits the setting must know
// which of them a screen shows.
ClanManageInfo::ClanManageInfo(const JSONNode& node)
    : clan(std::make_shared<Clan>(node["clan"])),
      changeNameCash(node["changeNameCash"].asInt()),
      changeStadiumCash(node["changeStadiumCash"].asInt()),
      recruitable(node["recruitable"].asBool()),
      stadiums(readOptionalList<Stadium>(node, "stadiums")),
      stadiumId(node["stadiumId"].asInt()) {}

// myClan is null unless the reply holds an object for it, so it must be tested before use. The
// clan in clan pages, by contrast, is created unconditionally.
ClanLeaderboard::ClanLeaderboard(const JSONNode& node)
    : year(node["year"].asInt()),
      no(node["no"].asInt()),
      stadiumId(node["stadiumId"].asInt()),
      stadiumName(node["stadiumName"].asString()),
      clans(readOptionalList<Clan>(node, "clans")),
      myClan(node.find("myClan").value_or(JSONNode()).isObject() ? node.getShared<Clan>("myClan") : nullptr),
      stadiums(readOptionalList<Stadium>(node, "stadiums")) {}

ClanHistoryData::ClanHistoryData(const JSONNode& node)
    : year(node["year"].asInt()),
      no(node["no"].asInt()),
      rank(node["rank"].asInt()),
      point(node["point"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      stadiumName(node["stadiumName"].asString()) {}

ClanHistory::ClanHistory(const JSONNode& node)
    : crtDate(node["crtDate"].asString()),
      champCnt(node["champCnt"].asInt()),
      badgeReceivable(node["badgeReceivable"].asBool()),
      list(readOptionalList<ClanHistoryData>(node, "list")) {}

ClanTeamHistoryData::ClanTeamHistoryData(const JSONNode& node)
    : year(node["year"].asInt()),
      no(node["no"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      point(node["point"].asInt()),
      stadiumName(node["stadiumName"].asString()) {}

ClanTeamHistory::ClanTeamHistory(const JSONNode& node)
    : regDate(node["regDate"].asString()),
      master(node["master"].asBool()),
      list(readOptionalList<ClanTeamHistoryData>(node, "list")) {}

ClanActivity::ClanActivity(const JSONNode& node)
    : activityPoint(node["activityPoint"].asInt()),
      rewardActivityPoint(node["rewardActivityPoint"].asInt()),
      rewardEnabled(node["rewardEnabled"].asBool()),
      clanTeams(readOptionalList<ClanTeam>(node, "clanTeams")),
      version(node.getInt("version", 1)) {}

float ClanActivity::getPointRatio() const {
    // Testing rewardActivityPoint keeps the division below from dividing by zero.
    if (activityPoint == 0 || rewardActivityPoint == 0) return 0;
    // The casts come before the division because dividing the integers would drop the fraction: 30
    // of 40 gives 0.75 and not 0. The result is not capped, so 50 of 40 gives 1.25, and a caller
    // that needs at most 1 has to clamp it.
    return static_cast<float>(activityPoint) / static_cast<float>(rewardActivityPoint);
}

ClanKeyPlayerInfo::ClanKeyPlayerInfo(const JSONNode& node)
    : teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      tacticTimeout(node["tacticTimeout"].asInt()),
      version(node.getInt("version", 1)),
      team(node.find("team").value_or(JSONNode()).isObject() ? node.getShared<Team>("team") : nullptr) {
    // Each element is an object with "first" and "second", matching the two halves of the pair.
    // Both halves are created for every element, so neither pointer starts out null, and the
    // players keep the order of the reply.
    for (const JSONNode& pair : node["keyPlayers"]) {
        keyPlayers.emplace_back(std::make_shared<SimplePlayer>(pair["first"]),
                                std::make_shared<Tactic>(pair["second"]));
    }
}

// Only the clans change here; keyword, searchPos and the other fields keep their values, so the
// caller has to bring them into line with the new list. Clans from the old list live on while
// somebody else still holds a pointer to them.
void ClanViewData::loadClans(const JSONNode& array) {
    clans = array.asSharedList<Clan>();
}

}  // namespace dugout
