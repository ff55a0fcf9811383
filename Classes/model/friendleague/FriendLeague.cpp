/*
 * Reads friend league replies into records for listing, creating, waiting for, playing and
 * finishing a league, and offers small lookups on them. The lookups are linear searches in which
 * the first match wins; a miss shows as a null EMPTY pointer, a rank of 0 or false. Two
 * constructors do more than copy fields: the schedule counts its games, and the finish result
 * gathers achievements.
 */
#include "model/friendleague/FriendLeague.h"

#include <numeric>

#include "model/Parsing.h"
#include "model/live/CompleteAchv.h"

namespace dugout {
namespace {

// A missing key is replaced by a default-made node, so asInts() has a node to work on either way.
std::vector<int> readOptionalInts(const JSONNode& node, std::string_view key) {
    return node.find(key).value_or(JSONNode()).asInts();
}

}  // namespace

FriendLeague::FriendLeague(const JSONNode& node)
    : friendLeagueId(node["friendLeagueId"].asInt()),
      title(node["title"].asString()),
      teamCnt(node["teamCnt"].asInt()),
      typeName(node["typeName"].asString()),
      typeCategory(node["typeCategory"].asString()),
      started(node["started"].asBool()),
      hasPassword(node["hasPassword"].asBool()),
      creator(node.getShared<SimpleTeam>("creator")) {}

// A default-made shared_ptr holds nothing, so EMPTY is null and not a blank type. Whoever receives
// it must test before dereferencing.
const std::shared_ptr<FriendLeagueType> FriendLeagueType::EMPTY;

FriendLeagueType::FriendLeagueType(const JSONNode& node)
    : typeCode(node["typeCode"].asString()),
      category(node["category"].asString()),
      name(node["name"].asString()),
      sponsorAp(node["sponsorAp"].asInt()),
      joinAp(node["joinAp"].asInt()),
      prizes(readOptionalInts(node, "prizes")) {}

bool FriendLeagueType::existPrize() const {
    // The start value 0LL makes the running total a long long. With a plain 0 it would be an int,
    // and two prizes of 2,000,000,000 would overflow it. An empty list sums to 0 and gives false.
    return std::accumulate(prizes.begin(), prizes.end(), 0LL) > 0;
}

const std::shared_ptr<FriendLeagueTeam> FriendLeagueTeam::EMPTY;

FriendLeagueTeam::FriendLeagueTeam(const JSONNode& node)
    : teamId(node["teamId"].asInt()),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      rank(node["rank"].asInt()),
      overall(node["overall"].asInt()) {}

FriendLeagueGame::FriendLeagueGame(const JSONNode& node)
    : homeTeamId(node["homeTeamId"].asInt()),
      awayTeamId(node["awayTeamId"].asInt()),
      homeScore(node["homeScore"].asInt()),
      awayScore(node["awayScore"].asInt()),
      status(node["status"].asString()) {}

FriendLeagueCreateInfo::FriendLeagueCreateInfo(const JSONNode& node)
    : createAp(node["createAp"].asInt()), rewardImgPath(readText(node, "rewardImgPath")) {
    // Inside this block the local name hides the member called types, which is why the assignment
    // needs this->. Each category node's own name becomes the key, and a repeated name replaces
    // the earlier list.
    if (const auto types = node.findFilled("types")) {
        for (const JSONNode& category : *types)
            this->types[category.name()] = category.asSharedList<FriendLeagueType>();
    }
}

// Searches across all categories, so a code found in two of them gives the type from the category
// that the map visits first. The returned pointer shares ownership and stays valid even if the
// lists change later.
std::shared_ptr<FriendLeagueType> FriendLeagueCreateInfo::getType(const std::string& typeCode) const {
    for (const auto& [category, list] : types) {
        for (const auto& type : list) {
            if (type->typeCode == typeCode) return type;
        }
    }
    return FriendLeagueType::EMPTY;
}

std::shared_ptr<FriendLeagueType> FriendLeagueCreateInfo::getDefaultType(const std::string& category) const {
    const auto found = types.find(category);
    // An unknown category and one without types end alike. The second test also guards back(),
    // which is undefined on an empty list.
    if (found == types.end() || found->second.empty()) return FriendLeagueType::EMPTY;
    // The default is the last type in the reply's order: for A, B and C it is C, so reordering the
    // list changes the default.
    return found->second.back();
}

FriendLeagueList::FriendLeagueList(const JSONNode& node) : leagues(readOptionalList<FriendLeague>(node, "leagues")) {}

bool FriendLeagueList::hasPassword(int friendLeagueId) const {
    for (const auto& league : leagues) {
        if (league->friendLeagueId == friendLeagueId) return league->hasPassword;
    }
    // An unknown id looks the same as a league without a password, so the answer means something
    // only for leagues in this list.
    return false;
}

FriendLeagueLeaveResult::FriendLeagueLeaveResult(const JSONNode& node)
    : team(std::make_shared<Team>(node["team"])),
      creator(node["creator"].asBool()),
      returnAp(node["returnAp"].asInt()) {}

FriendLeagueWaitInfo::FriendLeagueWaitInfo(const JSONNode& node)
    : league(std::make_shared<FriendLeague>(node["league"])),
      teams(readOptionalList<FriendLeagueTeam>(node, "teams")),
      type(std::make_shared<FriendLeagueType>(node["type"])),
      joined(node["joined"].asBool()),
      creator(node["creator"].asBool()),
      closeDate(node["closeDate"].asLong()),
      minTeamCnt(node.getInt("minTeamCnt")),
      password(readText(node, "password")),
      rewardImgPath(readText(node, "rewardImgPath")) {}

// league is created unconditionally, whereas homeTeam and awayTeam go through getShared, as the
// creator of a league does.
FriendLeagueMainInfo::FriendLeagueMainInfo(const JSONNode& node)
    : league(std::make_shared<FriendLeague>(node["league"])),
      teams(readOptionalList<FriendLeagueTeam>(node, "teams")),
      todayGameCnt(node["todayGameCnt"].asInt()),
      todayGameLimit(node["todayGameLimit"].asInt()),
      totalGameCnt(node["totalGameCnt"].asInt()),
      totalGameLimit(node["totalGameLimit"].asInt()),
      day(node["day"].asInt()),
      todayEndDate(node["todayEndDate"].asLong()),
      homeTeam(node.getShared<SimpleTeam>("homeTeam")),
      awayTeam(node.getShared<SimpleTeam>("awayTeam")),
      rewardImgPath(readText(node, "rewardImgPath")),
      finished(node["finished"].asBool()) {}

int FriendLeagueMainInfo::getRank(int teamId) const {
    for (const auto& team : teams) {
        if (team->teamId == teamId) return team->rank;
    }
    // 0 marks a team that is not in this league, so it must not be shown or compared as a real
    // rank.
    return 0;
}

FriendLeagueSchedule::FriendLeagueSchedule(const JSONNode& node)
    : teams(readOptionalList<FriendLeagueTeam>(node, "teams")),
      atkGames(readOptionalList<FriendLeagueGame>(node, "atkGames")),
      defGames(readOptionalList<FriendLeagueGame>(node, "defGames")) {
    // Finished attack games move both counters, finished defence games only finishedCnt. With 3 of
    // 5 attack and 2 of 5 defence games finished, finishedCnt grows by 5 and nextAtkRound by 3,
    // while totalCnt becomes 10. nextAtkRound counts games and not positions, so it points at the
    // next one only if attack games are finished in list order.
    for (const auto& game : atkGames) {
        finishedCnt += game->isFinished();
        nextAtkRound += game->isFinished();
    }
    for (const auto& game : defGames) finishedCnt += game->isFinished();
    totalCnt = static_cast<int>(atkGames.size() + defGames.size());
}

std::shared_ptr<FriendLeagueTeam> FriendLeagueSchedule::findTeam(int teamId) const {
    for (const auto& team : teams) {
        if (team->teamId == teamId) return team;
    }
    return FriendLeagueTeam::EMPTY;
}

FriendLeagueFinishResult::FriendLeagueFinishResult(const JSONNode& node)
    : team(std::make_shared<Team>(node["team"])),
      league(std::make_shared<FriendLeague>(node["league"])),
      topRankers(readOptionalList<FriendLeagueTeam>(node, "topRankers")),
      prizes(readOptionalInts(node, "prizes")),
      myPrize(node["myPrize"].asInt()) {
    if (const auto achieved = node.findFilled("completeAchvs")) CompleteAchv::getList(*achieved, completeAchvs);
}

// Looks for a single positive prize, where FriendLeagueType::existPrize goes by the sum. The two
// agree as long as no prize is negative: for 5 and -5 this one gives true and the other false.
bool FriendLeagueFinishResult::existPrize() const {
    for (const int prize : prizes) {
        if (prize > 0) return true;
    }
    return false;
}

}  // namespace dugout
