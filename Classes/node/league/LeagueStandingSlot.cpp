/*
 * Draws one row of a league table from a team record that it shares with others. `setTeam` only
 * swaps the record, and the row shows the new one after the next `refresh`.
 */
#include "node/league/LeagueStandingSlot.h"

#include <cmath>

#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "model/Clamped.h"
#include "model/league/League.h"
#include "util/GameUtils.h"

namespace dugout {

bool LeagueStandingSlot::init(std::shared_ptr<LeagueTeam> team) {
    setTeam(std::move(team));
    refresh(false);
    return true;
}

int LeagueStandingSlot::getTeamId() const {
    return team_->teamId;
}

void LeagueStandingSlot::refresh(bool rebuild) {
    const Vec2 position = getPosition();
    const Vec2 anchor = getAnchorPoint();
    if (rebuild) removeAllChildren();

    NodeContext ctx;
    ctx.putStr("teamName", team_->teamName);
    ctx.putStr("badgeCode", team_->badgeCode);
    GameUtils::putRecordCounts(ctx, *team_);
    ctx.putInt("isMe", team_->ownTeam);
    ctx.putIntAsStr("rank", team_->prevRank);
    // Only wins and losses count: 6 wins and 4 losses give 0.600. A team without a decided game
    // shows 0.000 instead of dividing by zero.
    const int64_t decided = int64_t{team_->winCnt} + team_->loseCnt;
    ctx.putFormatStr("winRate", "%.3f", decided > 0 ? static_cast<double>(team_->winCnt) / decided : 0.0);
    const float behind = team_->gamesBehind;
    // Whole numbers lose their decimal: 2.0 is shown as "2", 2.5 as "2.5".
    ctx.putFormatStr("diff", behind == std::floor(behind) ? "%.0f" : "%.1f", behind);
    UIManager::sharedManager()->apply(this, "leagueStandingSlot", &ctx);

    if (!rebuild) return;
    setAnchorPoint(anchor);
    setPosition(position);
}

}  // namespace dugout
