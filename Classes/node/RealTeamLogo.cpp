/*
 * Draws a club from one of two layouts, plain or selected, and rebuilds its children at each
 * change between them.
 */
#include "node/RealTeamLogo.h"

#include "kiv/ui/UIManager.h"
#include "model/Team.h"
#include "node/WidgetSupport.h"

namespace dugout {

bool RealTeamLogo::init(std::shared_ptr<const RealTeam> club) {
    club_ = std::move(club);
    // Drawing reads the club unchecked, so it is skipped without one, and `init` then fails.
    if (club_) setIsSelected(false, false);
    // A wheel puts its items at the centre of their carriers.
    setAnchorPoint({0.5f, 0.5f});
    return club_ != nullptr;
}

const std::string& RealTeamLogo::getTeamCode() const {
    return club_->teamCode;
}

void RealTeamLogo::setIsSelected(bool selected, bool keepPosition) {
    NodeContext ctx;
    ctx.putStr("teamCode", club_->teamCode);
    ctx.putStr("teamName", club_->teamName);
    const char* definition = selected ? "realTeamLogo_selected" : "realTeamLogo";
    if (keepPosition) {
        // Keeps the place that the logo already has; the first drawing has none to keep.
        redrawInPlace(this, definition, ctx);
    } else {
        removeAllChildren();
        UIManager::sharedManager()->apply(this, definition, &ctx);
    }
}

}  // namespace dugout
