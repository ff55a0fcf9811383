/*
 * Fills the main screen's summary from one reply. MainInfo reads its own counters and flags and
 * passes the league, ladder and tournament nodes to the constructors of their records.
 */
#include "model/MainInfo.h"

#include "model/Parsing.h"
#include "model/Tournament.h"

namespace dugout {

// Every key here is looked up directly, with no fallback, unlike the group name of the ladder
// record.
MainLeagueInfo::MainLeagueInfo(const JSONNode& node)
    : grade(node["grade"].asInt()),
      gradeName(node["gradeName"].asString()),
      roundNo(node["roundNo"].asInt()),
      maxRoundNo(node["maxRoundNo"].asInt()),
      rank(node["rank"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()) {}

MainLadderInfo::MainLadderInfo(const JSONNode& node)
    : rank(node["rank"].asInt()),
      point(node["point"].asInt()),
      existNoti(node["existNoti"].asBool()),
      groupName(node.getString("groupName")) {}

// The three records come from getShared, so a mode without data gives a null pointer. For cafeUrl
// and notice, both an absent key and the text "null" end up as an empty string.
MainInfo::MainInfo(const JSONNode& node)
    : leagueInfo(node.getShared<MainLeagueInfo>("leagueInfo")),
      ladderInfo(node.getShared<MainLadderInfo>("ladderInfo")),
      tm(node.getShared<Tournament>("tm")),
      nextSrRefreshTime(node["nextSrRefreshTime"].asLong()),
      postingEnabled(node["postingEnabled"].asBool()),
      giftBadgeNum(node["giftBadgeNum"].asInt()),
      feedBadgeNum(node["feedBadgeNum"].asInt()),
      friendReqBadgeNum(node.getInt("friendReqBadgeNum")),
      champBadgeNum(node.getInt("champBadgeNum")),
      cafeUrl(readOptionalText(node, "cafeUrl")),
      notice(readOptionalText(node, "notice")),
      scoutOptionSale(node.getBool("scoutOptionSale")),
      ezoneAvailable(node.getBool("ezoneAvailable")),
      instructFinished(node.getBool("instructFinished")),
      friendLeagueAvailable(node.getBool("friendLeagueAvailable")) {}

}  // namespace dugout
