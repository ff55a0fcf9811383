/*
 * Holds the player and mode of a card, and offers the steps by which a subclass fills the context
 * for its layout. A subclass calls the steps it needs after `init` has returned true, since those
 * that read the player do not check for null.
 */
#include "node/PlayerCard.h"

#include "kiv/ui/NodeContext.h"
#include "kiv/util/KivUtils.h"
#include "model/GameConstant.h"
#include "model/Player.h"
#include "util/PlayerUtils.h"

namespace dugout {

bool PlayerCard::init(const Player* player, std::string mode) {
    player_ = player;
    mode_ = std::move(mode);
    return player != nullptr;
}

void PlayerCard::putIdentity(NodeContext& ctx, int nameLength) const {
    ctx.putPtr("player", player_);
    ctx.putInt("playerType", static_cast<int>(player_->playerType));
    ctx.putStr("year", PlayerUtils::getYear(*player_));
    ctx.putStr("name", PlayerUtils::getName(*player_, nameLength));
    ctx.putStr("teamCode", KivUtils::toUpper(player_->teamCode));
}

// The caller chooses which overall to show, and the cost is worked out from that same number, so
// the two agree.
void PlayerCard::putOverall(NodeContext& ctx, int overall) {
    ctx.putInt("overall", overall);
    ctx.putIntAsStr("costStr", Player::getCost(overall));
}

void PlayerCard::putUpgrade(NodeContext& ctx) const {
    // Leaves both keys out, rather than putting 0, when the card shows the native overall or there
    // are no upgrades.
    if (mode_ == CardMode::kNativeOverall || player_->getUpgradeCnt() == 0) return;
    ctx.putInt("isShowUpgrade", 1);
    ctx.putIntAsStr("upgradeCnt", player_->getUpgradeCnt());
}

void PlayerCard::putFullUpgrade(NodeContext& ctx) const {
    if (player_->getUpgradeCnt() == GameConstant::maxUpgradeCnt && player_->playerType != PlayerType::NORMAL) {
        ctx.putInt("isFullUpgrade", 1);
    }
}

void PlayerCard::putStatus(NodeContext& ctx) const {
    ctx.putInt("isShowStatus", 1);
    ctx.putInt("state", static_cast<int>(player_->getState()));
    // Converted before dividing: 45 gives 0.45, where whole numbers would give 0.
    ctx.putFloat("tirednessRatio", static_cast<float>(player_->getTiredness()) / 100);
    ctx.putStr("feeling", player_->getFeeling());
    if (player_->isNew()) ctx.putInt("isNew", 1);
}

}  // namespace dugout
