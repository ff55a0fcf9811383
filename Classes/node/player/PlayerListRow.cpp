/*
 * Stores what a roster row needs in `init` and builds its cells later in `lazyInit`, from one of
 * two layouts. Page 0 shows the current stats and one headline record, and the later pages show
 * slices of the record columns. The record is a plain pointer that is read only when the cells are
 * made, so it must live at least until then.
 */
#include "node/player/PlayerListRow.h"

#include <fmt/format.h>

#include "kiv/layer/TouchPriority.h"
#include "kiv/ui/UIManager.h"
#include "model/TeamPlayer.h"
#include "model/player/PlayerListOption.h"
#include "model/player/SeasonRecords.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kNameLength = 4;

}  // namespace

bool PlayerListRow::init(std::shared_ptr<TeamPlayer> player, const PlayerRecord* record, bool isFirst, int page,
                         int sortIndex) {
    // A null player is refused here because `lazyInit` dereferences it without a check.
    if (!player || !LazyListRow::init("playerList_rowContainer")) return false;
    player_ = std::move(player);
    record_ = record;
    isFirst_ = isFirst;
    page_ = page;
    sortIndex_ = sortIndex;
    return true;
}

void PlayerListRow::lazyInit() {
    const TeamPlayer& player = *player_;
    NodeContext ctx;
    ctx.putInt("priority", touch_priority::kRow);
    ctx.putInt("playerType", static_cast<int>(player.playerType));
    ctx.putBool("bNormal", player.playerType == PlayerType::NORMAL);
    ctx.putIntAsStr("overall", player.getOverall(StatType::CURRENT));
    ctx.putStr("name", PlayerUtils::getFullName(player, kNameLength));
    ctx.putStr("pos", player.getPosName());
    // A row gets one mark at most: first goes before lock, and lock before new. A locked player
    // who is also new shows only the lock.
    if (isFirst_) {
        ctx.putInt("isFirst", 1);
    } else if (player.lock) {
        ctx.putInt("isLock", 1);
    } else if (player.isNew()) {
        ctx.putInt("isNew", 1);
    }
    PlayerUtils::setLv(player, &ctx);

    if (page_ == 0) {
        int index = 1;
        for (const StatField& stat : player.getCategoryStats()) {
            ctx.putInt(fmt::format("stat{}", index++), player.getStat(stat.member, StatType::CURRENT));
        }
        ctx.putStr("value6", getHeadlineColumn(player.playerCategory).format(record_));
    } else {
        // Record pages count from 1, as page 0 holds the stats. If a page had 5 columns, page 2
        // would start at index 5 and take 5. `subspan` does not check its range, so `page_` must
        // stay within the columns that the player's category has.
        const auto columns = getRecordColumns(player.playerCategory)
                                 .subspan(static_cast<size_t>(page_ - 1) * PlayerListOption::kColumnsPerPage,
                                          PlayerListOption::kColumnsPerPage);
        int index = 1;
        for (const RecordColumn& column : columns) ctx.putStr(fmt::format("value{}", index++), column.format(record_));
    }
    ctx.putInt("sortIndex", sortIndex_);
    addChild(UIManager::sharedManager()->getNode(page_ == 0 ? "playerList_row1" : "playerList_row2", &ctx, this));
}

}  // namespace dugout
