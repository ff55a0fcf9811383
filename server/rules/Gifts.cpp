/*
 * Puts rewards into a team's gift box and reads the box, clearing out expired gifts as it reads.
 */
#include "server/rules/Gifts.h"

#include "server/base/World.h"
#include "server/rules/Constants.h"

namespace server {

void sendGift(World& world, const Team& team, Reward reward) {
    if (team.computer) return;
    const Time expiresAt = world.now + world.tuning<Constants>().giftExpireDays * kDay;
    world.add(Gift{.teamId = team.id, .expiresAt = expiresAt, .reward = std::move(reward)});
}

std::vector<Gift*> giftsOf(World& world, const Team& team) {
    std::vector<Gift*> waiting;
    for (Gift* gift : world.all<Gift>({"team", team.id})) {
        // A gift expiring exactly now already counts as expired, and is removed from the world
        // here.
        if (gift->expiresAt > world.now) {
            waiting.push_back(gift);
        } else {
            world.remove(*gift);
        }
    }
    return waiting;
}

}  // namespace server
