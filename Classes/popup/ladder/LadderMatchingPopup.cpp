/*
 * Waits for a ladder opponent by polling the server, then presents both teams and opens the choice
 * of starting pitchers. The state in each reply decides whether to poll again, return to the
 * ladder with fresh data or show the match. The match info is handed on from the reply to the
 * second popup and then to the next place.
 */
#include "popup/ladder/LadderMatchingPopup.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/util/KivUtils.h"
#include "model/LadderMatchInfo.h"
#include "model/Team.h"
#include "node/Poller.h"
#include "util/Places.h"

namespace dugout {

void putMatchTeams(NodeContext& ctx, const LadderMatchInfo& info) {
    ctx.putStr("homeTeamName", info.homeTeam->teamName);
    ctx.putStr("homeBadgeCode", info.homeTeam->badgeCode);
    ctx.putInt("homePoint", info.homePoint);
    ctx.putStr("awayTeamName", info.awayTeam->teamName);
    ctx.putStr("awayBadgeCode", info.awayTeam->badgeCode);
    ctx.putInt("awayPoint", info.awayPoint);
}

bool LadderMatchingPopup::init(int point, int checkDelay) {
    if (!Popup::init(true, 0, 0)) return false;
    point_ = point;
    checkDelay_ = checkDelay;
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    // Without a team in GameContext the name and badge keys are left out, and the popup still
    // opens.
    if (const auto team = GameContext::getInstance()->getTeam()) {
        ctx.putStr("homeTeamName", team->teamName);
        ctx.putStr("homeBadgeCode", team->badgeCode);
    }
    // Passed as text with separators: 12345 becomes "12,345".
    ctx.putStr("homePoint", KivUtils::addCommas(point));
    applyLayout("ladderMatchingPopup", &ctx);
    poller_ = Poller::attach(this, {this, &LadderMatchingPopup::request}, {this, &LadderMatchingPopup::giveUp});
    poller_->pollAfter(static_cast<float>(checkDelay));
    return true;
}

void LadderMatchingPopup::request() {
    GameApi::getLadderResult({this, &LadderMatchingPopup::process}).send();
}

void LadderMatchingPopup::process(const JSONNode& reply) {
    const std::string state = reply.getString("state");
    // The next request is timed from the arrival of this reply, so a slow server pushes it back.
    if (state == "MATCHING") return poller_->pollAfter(static_cast<float>(checkDelay_));
    poller_->stop();
    if (state == "NOT_MATCHED") {
        // The stored team is replaced before the ladder opens, so that a screen reading it from
        // GameContext finds the new one.
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
        openPlace(LadderPlace{reply["info"]});
    } else if (state == "TACTIC") {
        const auto info = std::make_shared<LadderMatchInfo>(reply);
        // The waiting popup closes before the next one opens, and the return keeps hide() below
        // from running a second time.
        hide();
        LadderMatchedPopup::create(info);
        return;
    }
    // Reached after NOT_MATCHED and for any state not named above, which simply ends the wait.
    hide();
}

// The ladder's screen is still beneath, and playing again takes up the same search.
void LadderMatchingPopup::giveUp() {
    hide();
}

bool LadderMatchedPopup::init(std::shared_ptr<LadderMatchInfo> info) {
    if (!Popup::init(true, 0, 0)) return false;
    info_ = std::move(info);
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    // Reads both teams through the info, so it and its two teams must be set.
    putMatchTeams(ctx, *info_);
    ctx.putCallFunc("finishedCall", {this, &LadderMatchedPopup::onFinished});
    applyLayout("ladderMatchedPopup", &ctx);
    return true;
}

void LadderMatchedPopup::onFinished() {
    openPlace(LadderStartingPitcherPlace{info_});
    hide();
}

}  // namespace dugout
