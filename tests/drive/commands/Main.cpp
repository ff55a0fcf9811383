#include "popup/ReviewConfirm.h"
#include "server/rules/Gifts.h"
#include "server/rules/Roster.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// given copies N: a gift with that many copies of a card that the team has.
const Command kCopies("given copies", [](Session& session, Args& args) {
    const int count = args.integer();
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        server::Reward reward;
        reward.content = "같은 카드 묶음";
        reward.cardIds.assign(count, server::rosterOf(world, team).players.front().id);
        server::sendGift(world, team, reward);
    });
});

const Command kReview("open review", [](Session&, Args&) { ReviewConfirm::create(); });

}  // namespace
}  // namespace dugout::drive
