/*
 * Routes server replies to the ladder's screens. changeView parses a season record and opens the
 * join or the main view with that record under "info"; init in the controller of that view takes
 * it out again and publishes the season's dates and numbers. leaveGameWait instead goes by the
 * reply's state, and for a finished or unmatched game it stores the updated team before it opens
 * the next view.
 */
#include "controller/ladder/LadderController.h"

#include <algorithm>

#include "controller/live/LiveLoadingController.h"
#include "controller/main/MainLayerController.h"
#include "core/GameContext.h"
#include "model/Team.h"
#include "model/ladder/LadderMainInfo.h"
#include "util/Places.h"

namespace dugout {
namespace {

const PlaceRegister<LadderPlace> kPlace([](const LadderPlace& place) { LadderController::changeView(place.reply); });

}  // namespace

void LadderController::changeView(const JSONNode& data) {
    const auto info = std::make_shared<LadderMainInfo>(data);
    // A record in mode OTHER opens nothing, so the current screen stays.
    if (info->mode == LadderMainInfo::Mode::OTHER) return;
    NodeContext ctx;
    ctx.putSmartPtr("info", info);
    showViewAsync(info->mode == LadderMainInfo::Mode::JOIN ? "ladderJoin" : "ladderMain", std::move(ctx));
}

void LadderController::leaveGameWait(const JSONNode& data) {
    const std::string state = data.getString("state");
    if (state == "FINISHED") {
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(data["team"]), true);
        LiveLoadingController::changeView(data);
    } else if (state == "NOT_MATCHED") {
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(data["team"]), false);
        changeView(data["info"]);
    } else {
        MainLayerController::goToMain();
    }
}

bool LadderController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<LadderMainInfo>("info");
    // getInfo and existJoinableGroup use the record without a test of their own, so a subclass
    // must stop when this returns false.
    if (!info_) return false;
    GameContext::getInstance()->setBadgeNumber("feed", info_->feedCnt);
    ctx->putIntAsStr("seasonYear", info_->year);
    ctx->putIntAsStr("seasonNo", info_->no);
    ctx->putStr("startDate", info_->startDateStr);
    ctx->putStr("endDate", info_->endDateStr);
    useMainBack();
    return true;
}

bool LadderController::existJoinableGroup() const {
    return std::ranges::any_of(info_->groups, [](const auto& group) { return group->joinable; });
}

}  // namespace dugout
