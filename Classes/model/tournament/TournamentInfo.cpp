/*
 * Builds the data of a tournament's application, bracket and result screens from replies, and
 * answers questions about the bracket page. Each of the three screen objects reads its own
 * Tournament from the nested "tm" node. The bracket's slots form a flat list, so a team is found
 * by its round and slot numbers together.
 */
#include "model/tournament/TournamentInfo.h"

#include <numeric>

#include "model/Parsing.h"

namespace dugout {
namespace {

// The result is never null, so a freshly built object can use tm without a check.
std::shared_ptr<Tournament> readTournament(const JSONNode& node) {
    return std::make_shared<Tournament>(node["tm"]);
}

}  // namespace

TmSlot::TmSlot(const JSONNode& node)
    : roundNo(node["roundNo"].asInt()),
      slotNo(node["slotNo"].asInt()),
      teamId(node["teamId"].asInt()),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      score(node["score"].asInt()),
      status(node["status"].asString()),
      pollCnt(node["pollCnt"].asInt()) {}

TmRoundInfo::TmRoundInfo(const JSONNode& node)
    : tm(readTournament(node)),
      side(node["side"].asInt()),
      groupNo(node["groupNo"].asInt()),
      startRoundNo(node["startRoundNo"].asInt()),
      endRoundNo(node["endRoundNo"].asInt()),
      mySide(node["mySide"].asInt()),
      pollEnabled(node["pollEnabled"].asBool()),
      resultCheckEnabled(node["resultCheckEnabled"].asBool()),
      slots(readOptionalList<TmSlot>(node, "slots")) {}

// It asks about the first round shown, not the tournament's first, so the answer depends on the
// page.
int TmRoundInfo::getRound() const {
    return tm->getMaxSlotNo(startRoundNo);
}

// Null means that this page's list has no such slot, so callers must check. The slot still belongs
// to the list and must not outlive it.
const TmSlot* TmRoundInfo::getSlot(int roundNo, int slotNo) const {
    for (const auto& slot : slots) {
        if (slot->roundNo == roundNo && slot->slotNo == slotNo) return slot.get();
    }
    return nullptr;
}

// Only slots of the last round count. If that is round 5, with 30 and 12 votes there and 7 in
// round 4, the total is 42. A page without slots of that round gives 0.
int TmRoundInfo::getTotalPollCnt() const {
    return std::accumulate(slots.begin(), slots.end(), 0, [&](int total, const auto& slot) {
        return slot->roundNo == tm->maxRoundNo ? total + slot->pollCnt : total;
    });
}

TmApplyInfo::TmApplyInfo(const JSONNode& node)
    : tm(readTournament(node)),
      condDescr(node["condDescr"].asString()),
      ruleDescr(node["ruleDescr"].asString()),
      rewardDescr(node["rewardDescr"].asString()),
      currTeamCnt(node["currTeamCnt"].asInt()),
      applyAp(node["applyAp"].asInt()),
      applyTicketCnt(node["applyTicketCnt"].asInt()),
      applyTime(node["applyTime"].asBool()) {}

// The terms of application are read here as well as in TmApplyInfo, so a change to those keys
// concerns both constructors.
TmResultInfo::TmResultInfo(const JSONNode& node)
    : tm(readTournament(node)),
      winnerExist(node["winnerExist"].asBool()),
      winnerTeamName(node.getString("winnerTeamName")),
      winnerBadgeCode(node.getString("winnerBadgeCode")),
      applied(node["applied"].asBool()),
      myLastRoundNo(node["myLastRoundNo"].asInt()),
      myTeamName(node.getString("myTeamName")),
      myBadgeCode(node.getString("myBadgeCode")),
      pollRewardReceivable(node["pollRewardReceivable"].asBool()),
      rewardReceivable(node["rewardReceivable"].asBool()),
      applyAp(node["applyAp"].asInt()),
      applyTicketCnt(node["applyTicketCnt"].asInt()),
      condDescr(node["condDescr"].asString()),
      currTeamCnt(node["currTeamCnt"].asInt()),
      ruleDescr(node["ruleDescr"].asString()),
      rewardDescr(node["rewardDescr"].asString()) {}

}  // namespace dugout
