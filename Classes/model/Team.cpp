/*
 * Builds a team and its two slimmer forms from the server's JSON, and lets a ticket be spent
 * locally. The energy and ticket records are filled as whole aggregates in the constructor's body;
 * useTicket later changes only the ticket one, and takes the time from the serverTime hook.
 */
#include "model/Team.h"

#include <algorithm>

#include "engine/file/JSONNode.h"
#include "model/GameConstant.h"

namespace dugout {

Team::Team(const JSONNode& node)
    : teamId(node["teamId"].asInt()),
      teamName(node["teamName"].asString()),
      grade(node["grade"].asInt()),
      teamCode(node["teamCode"].asString()),
      badgeCode(node["badgeCode"].asString()),
      ap(node["ap"].asInt()),
      cash(node["cash"].asInt()),
      overall(node["overall"].asInt()) {
    energy = {.value = node["energy"].asInt(),
              .max = node["maxEnergy"].asInt(),
              .period = node["energyRefillPeriod"].asInt(),
              .refillTime = node["energyRefillTime"].asLong(),
              .extendTime = node.getLong("energyExtendTime"),
              .extendMax = GameConstant::extendMaxEnergy};
    ticket = {.value = node["ticketCnt"].asInt(),
              .max = node["maxTicketCnt"].asInt(),
              .period = node["ticketCntRefillPeriod"].asInt(),
              .refillTime = node["ticketCntRefillTime"].asLong()};
}

void Team::useTicket(int count) {
    // Stops at 0: spending 3 of 2 tickets leaves 0, not -1.
    ticket.value = std::max(ticket.value - count, 0);
    // A refillTime of 0 means that no timer runs, so one already running keeps its start. Until a
    // clock is installed the time stays 0.
    if (ticket.value < ticket.max && ticket.refillTime == 0) ticket.refillTime = serverTime ? serverTime() : 0;
}

SimpleTeam::SimpleTeam(const JSONNode& node)
    : teamId(node["teamId"].asInt()), teamName(node["teamName"].asString()), badgeCode(node["badgeCode"].asString()) {}

RealTeam::RealTeam(const JSONNode& node)
    : teamCode(node["teamCode"].asString()), teamName(node["teamName"].asString()) {}

}  // namespace dugout
