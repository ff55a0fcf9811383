/*
 * Draws a scouting slot in one of three layouts, chosen by its type. A change of selection redraws
 * it at once, while `setType` and `setSrPlayer` only store their value, which shows at the next
 * redraw. The extend button adds no slot itself; it publishes a message and leaves the rest to
 * whoever listens.
 */
#include "node/market/ScoutingReportSlot.h"

#include "kiv/msg/MsgManager.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "model/market/ScoutingReport.h"
#include "util/LayoutUtils.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kShortName = 4;

}  // namespace

void putScoutedPlayer(NodeContext& ctx, const Player& player) {
    ctx.putPtr("player", const_cast<Player*>(&player));
    ctx.putInt("playerType", static_cast<int>(player.playerType));
    ctx.putStr("pos", player.getPosStr());
    ctx.putStr("posName", player.getPosName());
    ctx.putStr("name", PlayerUtils::getFullName(player, kShortName));
    // The cost is worked out from the same current overall that is shown, so the two agree.
    const int overall = player.getOverall(StatType::CURRENT);
    ctx.putInt("overall", overall);
    ctx.putInt("cost", Player::getCost(overall));
    ctx.putStr("teamCode", KivUtils::toUpper(player.teamCode));
}

// A player given with another type is dropped, so a new extend or empty slot has a null
// `getSrPlayer`.
ScoutingReportSlot::ScoutingReportSlot(Type type, const SrPlayer* srPlayer, bool selected)
    : type_(type), srPlayer_(type == PLAYER ? srPlayer : nullptr), selected_(selected) {
    updateUI();
}

void ScoutingReportSlot::setSelected(bool selected) {
    // `exchange` stores the new value and returns the old one, so the slot is built again only on
    // a real change.
    if (std::exchange(selected_, selected) != selected) updateUI();
}

void ScoutingReportSlot::updateUI() {
    NodeContext ctx;
    switch (type_) {
        case EMPTY: rebuildInPlace(this, "scoutReportSlot_empty", ctx); break;
        case EXTEND:
            ctx.putInt("priority", kExtendPriority);
            ctx.putHandler("extendBtnHandler",
                           {this, [] { MsgManager::getInstance()->publish(Msg(MsgId::kScoutSlotExtend)); }});
            rebuildInPlace(this, "scoutReportSlot_extend", ctx);
            break;
        case PLAYER:
            // Returns before the rebuild, so a slot without its player keeps what it drew last.
            if (!srPlayer_) return;
            putScoutedPlayer(ctx, *srPlayer_->player);
            ctx.putBool("isSelected", selected_);
            ctx.putInt("isOwned", srPlayer_->owned);
            rebuildInPlace(this, "scoutReportSlot", ctx);
            break;
    }
}

}  // namespace dugout
