/*
 * Builds the data of the challenge and competition screens from JSON replies. Each of the two
 * top-level objects reads its table, the player's own line, a pitcher with his record and the
 * recent games; both share PvpRecord for table lines and PvpRecentGame for results. An earlier
 * reward is optional, and the record that belongs to it is read only when the reward is there.
 */
#include "model/pvp/PvpInfo.h"

#include "engine/file/JSONNode.h"
#include "model/Player.h"
#include "model/PlayerRecord.h"
#include "model/Reward.h"

namespace dugout {

// Competition lines pass through here too, as CompetitionRecord is the same type, although they
// have no points.
PvpRecord::PvpRecord(const JSONNode& node)
    : teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      pvpPoint(node.getInt("pvpPoint")),
      rank(node["rank"].asInt()),
      me(node["me"].asBool()) {}

// Any status other than "WIN" or "DRAW" counts as a loss, so a new kind of result needs its own
// case here.
PvpRecentGame::PvpRecentGame(const JSONNode& node)
    : date(node["date"].asString()),
      otherTeamName(node["otherTeamName"].asString()),
      otherBadgeCode(node["otherBadgeCode"].asString()),
      homeScore(node["homeScore"].asInt()),
      awayScore(node["awayScore"].asInt()),
      winStatus(node["winStatus"].asString() == "WIN"    ? Result::WIN
                : node["winStatus"].asString() == "DRAW" ? Result::DRAW
                                                         : Result::LOSE) {}

// Win, win, lose gives 2, 0 and 1, and an empty list gives zeros. The entries must not be null.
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

// Members are initialised in the order of their declaration, not of this list. reward must stay
// declared before prevRecord, which tests it.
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

Competition::Competition(const JSONNode& node)
    : startDate(node["startDate"].asLong()), endDate(node["endDate"].asLong()), dateStr(node["dateStr"].asString()) {}

// The same rule holds here: rewardRecord tests reward and so must be declared after it.
CompetitionGameInfo::CompetitionGameInfo(const JSONNode& node)
    : competition(node["competition"]),
      dropLoseCnt(node["dropLoseCnt"].asInt()),
      ranks(node["ranks"].asSharedList<CompetitionRecord>()),
      record(std::make_shared<CompetitionRecord>(node["record"])),
      pitcher(std::make_shared<SimplePlayer>(node["pitcher"])),
      pitcherRecord(std::make_shared<PlayerRecord>(node["pitcherRecord"])),
      recentGames(node["recentGames"].asSharedList<PvpRecentGame>()),
      dropped(node["dropped"].asBool()),
      autoLoaded(node["autoLoaded"].asBool()),
      reward(node.getShared<Reward>("reward")),
      rewardRecord(reward ? std::make_shared<CompetitionRecord>(node["rewardRecord"]) : nullptr),
      useTicketCnt(node["useTicketCnt"].asInt()) {}

}  // namespace dugout
