#include "model/pvp/PvpInfo.h"

#include "engine/file/JSONNode.h"
#include "model/Player.h"
#include "model/PlayerRecord.h"
#include "model/Reward.h"

namespace dugout {

PvpRecord::PvpRecord(const JSONNode& node)
    : teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      pvpPoint(node["pvpPoint"].asInt()),
      rank(node["rank"].asInt()),
      me(node["me"].asBool()) {}

PvpRecentGame::PvpRecentGame(const JSONNode& node)
    : date(node["date"].asString()),
      otherTeamName(node["otherTeamName"].asString()),
      otherBadgeCode(node["otherBadgeCode"].asString()),
      homeScore(node["homeScore"].asInt()),
      awayScore(node["awayScore"].asInt()),
      winStatus(node["winStatus"].asString() == "WIN"    ? Result::WIN
                : node["winStatus"].asString() == "DRAW" ? Result::DRAW
                                                         : Result::LOSE) {}

RecentCounts countResults(const std::vector<std::shared_ptr<PvpRecentGame>>& games) {
    RecentCounts counts;
    for (const auto& game : games) {
        switch (game->winStatus) {
            case PvpRecentGame::Result::WIN: ++counts.win; break;
            case PvpRecentGame::Result::DRAW: ++counts.draw; break;
            case PvpRecentGame::Result::LOSE: ++counts.lose; break;
        }
    }
    return counts;
}

PvpGameInfo::PvpGameInfo(const JSONNode& node)
    : ranks(node["ranks"].asSharedList<PvpRecord>()),
      record(std::make_shared<PvpRecord>(node["record"])),
      pitcher(std::make_shared<SimplePlayer>(node["pitcher"])),
      pitcherRecord(std::make_shared<PlayerRecord>(node["pitcherRecord"])),
      recentGames(node["recentGames"].asSharedList<PvpRecentGame>()),
      autoLoaded(node["autoLoaded"].asBool()),
      endDate(node["endDate"].asLong()),
      reward(node.getShared<Reward>("reward")),
      prevRecord(reward ? std::make_shared<PvpRecord>(node["prevRecord"]) : nullptr),
      useTicketCnt(node["useTicketCnt"].asInt()) {}

}  // namespace dugout
