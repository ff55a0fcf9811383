/*
 * Reads the scouting offer from JSON and prices an early refresh. The option does not come from
 * the node: the constructor loads it separately, and the short getRefreshCash prices that one with
 * any sale applied.
 */
#include "model/market/ScoutingReport.h"

#include <cmath>

#include "engine/file/JSONNode.h"
#include "model/Player.h"

namespace dugout {

SrPlayer::SrPlayer(const JSONNode& node)
    : slotNo(node["slotNo"].asInt()),
      player(std::make_shared<Player>(node["player"])),
      contractAp(node["contractAp"].asInt()),
      owned(node.getBool("owned")) {}

ScoutingReport::ScoutingReport(const JSONNode& node)
    : nextRefreshTime(node["nextRefreshTime"].asLong()),
      version(node.getInt("version", 1)),
      baseCash(node["baseCash"].asInt()),
      optTeamMultiple(node["optTeamMultiple"].asInt()),
      optCategoryMultiple(node["optCategoryMultiple"].asInt()),
      optYearMultiple(node["optYearMultiple"].asInt()),
      optTwoYearsMultiple(node.getInt("optTwoYearsMultiple", 1)),
      optCostAddCash(node["optCostAddCash"].asInt()),
      sale(node["sale"].asBool()),
      saleRatio(node["saleRatio"].asInt()),
      extendCash(node["extendCash"].asInt()),
      remainExtendCnt(node["remainExtendCnt"].asInt()),
      players(node["players"].asSharedList<SrPlayer>()),
      playerCnt(node["playerCnt"].asInt()),
      maxPlayerCnt(node["maxPlayerCnt"].asInt()),
      refreshTicketCnt(node["refreshTicketCnt"].asInt()),
      specialRefreshTicketCnt(node.getInt("specialRefreshTicketCnt")),
      option(std::make_shared<SrOption>()) {
    option->load();
}

// The surcharge comes after the multiples and before the sale, so it is discounted but not
// multiplied. With a base of 1000, a paid team option at 150, a surcharge of 200 and a saleRatio
// of 10, the price goes 1500, 1700, 1530.
int ScoutingReport::getRefreshCash(const SrOption& chosen, bool applySale) const {
    // The precision of each step decides which way a half rounds, and the server charges by the same steps.
    auto price = static_cast<float>(baseCash);
    // The first product is a float, the one with 0.01 a double, and the result is narrowed again.
    const auto scale = [&](int percent) { price = static_cast<float>(price * static_cast<float>(percent) * 0.01); };
    if (chosen.hasPaidTeamOption()) scale(optTeamMultiple);
    if (chosen.hasPaidCategoryOption()) scale(optCategoryMultiple);
    if (chosen.getSelectedYearCount() == 1) scale(optYearMultiple);
    if (chosen.getSelectedYearCount() == 2) scale(optTwoYearsMultiple);
    if (chosen.hasPaidCostOption()) price += static_cast<float>(optCostAddCash);
    if (sale && applySale) scale(100 - saleRatio);
    // Halves round away from zero, so 2.5 becomes 3.
    return static_cast<int>(std::lround(price));
}

}  // namespace dugout
