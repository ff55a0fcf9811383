/*
 * Draws one line of a line-up and builds it again when its player or its selection changes. Both
 * setters return early when nothing would change.
 */
#include "node/live/LineupSlot.h"

#include "kiv/ui/NodeContext.h"
#include "model/Player.h"
#include "util/LayoutUtils.h"

namespace dugout {

bool LineupSlot::init(std::shared_ptr<const Player> player, int no) {
    player_ = std::move(player);
    no_ = no;
    refresh();
    return true;
}

int LineupSlot::getPlayerId() const {
    return player_ ? player_->playerId : 0;
}

void LineupSlot::setPlayer(std::shared_ptr<const Player> player) {
    // Null is ignored, so a filled line cannot be blanked this way. Players are compared by id, so
    // a newer record of the same player is not taken over.
    if (!player || player->playerId == getPlayerId()) return;
    player_ = std::move(player);
    refresh();
}

void LineupSlot::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    refresh();
}

void LineupSlot::refresh() {
    NodeContext ctx;
    ctx.putInt("isSelected", selected_);
    ctx.putIntAsStr("no", no_);
    ctx.putStr("name", player_ ? player_->name : "");
    rebuildInPlace(this, no_ == kPitcherNo ? "lineupSlot_pitcher" : "lineupSlot", ctx);
}

}  // namespace dugout
