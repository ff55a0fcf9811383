/*
 * Runs a player's card round the bases by chaining one scripted action per base, then reports to
 * the live engine. `base_` changes only when an action has finished, so during a run it still
 * names the base that he left.
 */
#include "node/live/RunnerPlayerCard.h"

#include <fmt/core.h>

#include "core/LiveMentEngine.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kNameLength = 4;

}  // namespace

bool RunnerPlayerCard::init(std::shared_ptr<const Player> player) {
    player_ = std::move(player);
    NodeContext ctx;
    ctx.putPtr("player", player_.get());
    ctx.putStr("name", PlayerUtils::getName(*player_, kNameLength));
    UIManager::sharedManager()->apply(this, "runnerPlayer", &ctx);
    return true;
}

void RunnerPlayerCard::move(int target) {
    target_ = target;
    if (target < base_ || target > kHomePlate || base_ == kHomePlate) {
        // Not from inside the script's own call, which has yet to note that it waits for him.
        return scheduleOnce("arrive", 0, [this] { arrive(); });
    }
    // From base 1 to target 3 this plays RUN_1_2, `moveFinished` plays RUN_2_3 and then reports. A
    // target equal to his base 1 plays RUN_1_1, after which `base_` stays as it is.
    applyAction(base_, target == base_ ? base_ : base_ + 1);
}

void RunnerPlayerCard::applyAction(int from, int to) {
    NodeContext ctx;
    ctx.putCallFunc("runnerFinishedCall", {this, &RunnerPlayerCard::moveFinished});
    UIManager::sharedManager()->applyActions(this, fmt::format("RUN_{}_{}", from, to), &ctx);
}

void RunnerPlayerCard::moveFinished() {
    if (base_ < target_) ++base_;
    if (base_ < target_) return applyAction(base_, base_ + 1);
    arrive();
}

void RunnerPlayerCard::arrive() {
    // Reports the target that `move` was given, even if he never left his base.
    LiveMentEngine::sharedEngine()->setRunnerFinished(target_, player_->playerId);
}

}  // namespace dugout
