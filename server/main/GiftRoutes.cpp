/*
 * Serves a team's gift box: lists it, hands out one gift or all of them, and reports its size for
 * the main screen. Both ways of taking go through receive, which grants a reward and then removes
 * the gift. The reply's list is made after that, so it shows what is left.
 */
#include "server/http/Routes.h"
#include "server/rules/Events.h"
#include "server/rules/Gifts.h"
#include "server/rules/Roster.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

Json giftsJson(World& world, const Team& team) {
    return Json::array(giftsOf(world, team), [&](const Gift* gift) {
        const Reward& reward = gift->reward;
        return Json{{"teamGiftId", gift->id},
                    {"imgPath", rewardImage(world, reward)},
                    {"content", reward.content.empty() ? rewardName(world, reward) : reward.content},
                    {"expireDate", gift->expiresAt}};
    });
}

// Gifts with players stay in the box while the roster is full; when that is all of them, the client is told why.
Json receive(World& world, Team& team, const std::vector<Gift*>& gifts) {
    std::optional<Receipt> receipt;
    for (const Gift* gift : gifts) {
        // Asked anew for each gift, as the one before may have filled the last place.
        if (gift->reward.givesPlayers() && !hasRosterRoom(world, team)) continue;
        // The receipt comes into being with the first grant, so an empty one means that nothing
        // was given; later gifts add to the same one.
        grantOnto(receipt ? *receipt : receipt.emplace(), world, team, gift->reward);
        world.remove(*gift);
    }
    // Gifts but no receipt means that each was skipped for want of room. An empty box passes and
    // gets a reply without a reward.
    if (!receipt && !gifts.empty()) requireRosterRoom(world, team);
    return teamAndRosterJson(world, team, {{"reward", receipt}, {"gifts", giftsJson(world, team)}});
}

Json listGifts(World& world, Team& me, const Request&) {
    return giftsJson(world, me);
}

Json receiveGift(World& world, Team& me, const Request& request) {
    // A gift that was taken is gone, so asking twice ends here.
    Gift& gift = world.get<Gift>(request.integer("giftId"), "ALREADY_RECV_REWARD");
    require(gift.teamId == me.id && gift.expiresAt > world.now, "CANNOT_RECV_REWARD");
    return receive(world, me, {&gift});
}

Json receiveAllGifts(World& world, Team& me, const Request&) {
    return receive(world, me, giftsOf(world, me));
}

void countForMain(World& world, const MainCounts& counts) {
    counts.info.set("giftBadgeNum", giftsOf(world, counts.team).size());
}

const Listen mainCount{countForMain};

const Routes routes{
    {GET, "/gifts", listGifts},
    {POST, "/gifts/{giftId}", receiveGift},
    {POST, "/gifts/@all", receiveAllGifts},
};

}  // namespace
}  // namespace server
