/*
 * Waits for a clan opponent by polling the server, then presents the opponent and opens the match.
 * Each reply either schedules the next poll or stops the poller and closes the waiting popup. A
 * found match goes to a second popup, which moves on when its layout calls finishedCall.
 */
#include "popup/clan/ClanMatchingPopup.h"

#include <algorithm>

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Parsing.h"
#include "model/Team.h"
#include "model/clan/ClanPlayInfo.h"
#include "model/clan/ClanRecords.h"
#include "node/Poller.h"
#include "util/Places.h"

namespace dugout {

void putClanValues(NodeContext& ctx, const std::string& prefix, const Clan& clan) {
    ctx.putStr(prefixedKey(prefix, "clanName"), clan.clanName);
    ctx.putStr(prefixedKey(prefix, "stadiumName"), clan.stadiumName);
    ctx.putStr(prefixedKey(prefix, "stadiumImgPath"), clan.stadiumImgPath);
    ctx.putStr(prefixedKey(prefix, "point"), KivUtils::addCommas(clan.point));
    ctx.putIntAsStr(prefixedKey(prefix, "rank"), clan.rank);
}
namespace {

// Asking again at once, as a missing delay would have it, only keeps the server busy.
constexpr int kMinCheckDelay = 1;

}  // namespace

bool ClanMatchingPopup::init(int checkDelay) {
    if (!Popup::init(false, 0, 0)) return false;
    // A delay of 0 or less becomes 1 second, while 5 stays 5.
    checkDelay_ = std::max(checkDelay, kMinCheckDelay);
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    applyLayout("clanMatchingPopup", &ctx);
    poller_ = Poller::attach(this, {this, &ClanMatchingPopup::request}, {this, &ClanMatchingPopup::giveUp});
    // The first request also waits for the delay; after that, process schedules the next one.
    poller_->pollAfter(static_cast<float>(checkDelay_));
    return true;
}

void ClanMatchingPopup::request() {
    GameApi::getClanGame({this, &ClanMatchingPopup::process}).send();
}

void ClanMatchingPopup::process(const JSONNode& reply) {
    const std::string type = reply.getString("type");
    if (type == "MATCHING") {
        // MATCHING covers two cases: without notMatched the search goes on, and with it the search
        // has ended without an opponent.
        if (!reply.getBool("notMatched")) return poller_->pollAfter(static_cast<float>(checkDelay_));
        const auto team = std::make_shared<Team>(reply["team"]);
        poller_->stop();
        // The reply carries the team as it stands after the failed search, so the stored one is
        // replaced before the player is told.
        GameContext::getInstance()->updateTeam(team, false);
        hide();
        UIAlertPopup::popup("clanNotMatchedPopup");
        return;
    }
    poller_->stop();
    if (type == "PLAY") {
        const auto info = std::make_shared<ClanPlayInfo>(reply);
        hide();
        ClanMatchedPopup::create(info);
        return;
    }
    // A type other than MATCHING or PLAY ends the search without a further popup.
    hide();
}

void ClanMatchingPopup::giveUp() {
    hide();
}

bool ClanMatchedPopup::init(std::shared_ptr<ClanPlayInfo> info) {
    if (!Popup::init(false, 0, 0)) return false;
    info_ = std::move(info);
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    // Both clans are dereferenced here, so info and its two clans must be set. The opponent's keys
    // have no prefix and the player's own begin with "my".
    putClanValues(ctx, "", *info_->otherClan);
    putClanValues(ctx, "my", *info_->myClan);
    ctx.putCallFunc("finishedCall", {this, &ClanMatchedPopup::onFinished});
    applyLayout("clanMatchedPopup", &ctx);
    return true;
}

void ClanMatchedPopup::onFinished() {
    openPlace(ClanPlace{info_, false, true});
    hide();
}

}  // namespace dugout
