#include "node/live/LineupSlot.h"

#include "kiv/ui/UIManager.h"
#include "model/Player.h"

namespace dugout {

bool LineupSlot::init(std::shared_ptr<const Player> player, int no) {
    player_ = std::move(player);
    no_ = no;
    refresh(false);
    return true;
}

int LineupSlot::getPlayerId() const {
    return player_ ? player_->playerId : 0;
}

void LineupSlot::setPlayer(std::shared_ptr<const Player> player) {
    if (!player || player->playerId == getPlayerId()) return;
    player_ = std::move(player);
    refresh(true);
}

void LineupSlot::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    refresh(true);
}

void LineupSlot::refresh(bool keepPlacement) {
    const Vec2 position = getPosition();
    const Vec2 anchor = getAnchorPoint();
    removeAllChildren();

    NodeContext ctx;
    ctx.putInt("isSelected", selected_);
    ctx.putIntAsStr("no", no_);
    ctx.putStr("name", player_ ? player_->name : "");
    UIManager::sharedManager()->apply(this, no_ == kPitcherNo ? "lineupSlot_pitcher" : "lineupSlot", &ctx);

    if (!keepPlacement) return;
    setPosition(position);
    setAnchorPoint(anchor);
}

}  // namespace dugout
