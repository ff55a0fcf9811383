#pragma once

#include "server/rules/Reward.h"

namespace server {

/// A reward that waits in a team's gift box. The first two lines of its content are its text there.
struct Gift {
    static constexpr auto kKind = "gift";
    int id = 0;
    int teamId = 0;
    Time expiresAt = 0;
    Reward reward;
    FIELDS(id, teamId, expiresAt, reward)

    Keys keys() const { return {{"team", teamId}}; }
};

/// A computer-run team, which opens no box, gets nothing.
void sendGift(World& world, const Team& team, Reward reward);

/// Oldest first. Those that have expired are thrown away.
std::vector<Gift*> giftsOf(World& world, const Team& team);

}  // namespace server
