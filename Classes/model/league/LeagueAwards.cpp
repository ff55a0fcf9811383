/*
 * Reads a league's record boards, its MVP and the awards shown at the end of a season. LeagueRanks
 * files its boards under short codes, and getCodes is the one place that lists them, for filling
 * the boards as well as for callers that look one up. The award replies reuse the same
 * PlayerRecordRank rows and Mvp.
 */
#include "model/league/LeagueAwards.h"

#include "model/Parsing.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/CompleteAchv.h"

namespace dugout {

PlayerRecordRank::PlayerRecordRank(const JSONNode& node)
    : rank(node["rank"].asInt()),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      recordStr(node["recordStr"].asString()),
      player(std::make_shared<Player>(node["player"])),
      myPlayer(node["myPlayer"].asBool()) {}

LeagueRanks::LeagueRanks(const JSONNode& reply) {
    const JSONNode records = reply["records"];
    for (const PlayerCategory category : {PlayerCategory::FIELDER, PlayerCategory::PITCHER}) {
        // Every code gets an entry here, and get() relies on that: its at() throws
        // std::out_of_range for a code that was not filled in.
        for (const char* code : getCodes(category)) boards_[code] = readOptionalList<PlayerRecordRank>(records, code);
    }
}

// The array size is fixed at 4, so a fifth board means changing the return type here and in the
// header. A category other than PITCHER gets the fielders' codes.
std::array<const char*, 4> LeagueRanks::getCodes(PlayerCategory category) {
    if (category == PlayerCategory::PITCHER) return {"ERA", "W", "K", "S"};
    return {"AVG", "HR", "RBI", "SB"};
}

MvpRecord::MvpRecord(const JSONNode& node) : title(node["title"].asString()), recordStr(node["recordStr"].asString()) {}

Mvp::Mvp(const JSONNode& node)
    : player(std::make_shared<Player>(node["player"])),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      records(node["records"].asList<MvpRecord>()) {}

LeaguePlayerAward::LeaguePlayerAward(const JSONNode& node)
    : fielders(node["fielders"].asSharedList<PlayerRecordRank>()),
      pitchers(node["pitchers"].asSharedList<PlayerRecordRank>()),
      mvp(node["mvp"]) {}

LeagueTitleHolderInfo::LeagueTitleHolderInfo(const JSONNode& node)
    : award(node["award"]),
      team(node.getShared<Team>("team")),
      completeAchvs(readOptionalList<CompleteAchv>(node, "completeAchvs")) {}

// The champion is built with make_shared and so is never null, unlike the team in
// LeagueTitleHolderInfo, which comes from getShared.
LeagueChampInfo::LeagueChampInfo(const JSONNode& node)
    : team(std::make_shared<Team>(node["team"])),
      mvp(node["mvp"]),
      completeAchvs(node["completeAchvs"].asSharedList<CompleteAchv>()) {}

}  // namespace dugout
