/*
 * Shows the past seasons in two tabs, one for the clan and one for the player's team in it. Each
 * tab wraps its reply in a history record and passes it through the NodeContext to init, and
 * onViewChanged then fills the list from it. A tab's button asks the server for the other tab's
 * data and hands the reply to that controller's static changeView. Collecting the badge shows the
 * clan tab again from a new record, and leaving the clan goes back through the clan's state table.
 */
#include "controller/clan/ClanHistoryController.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/clan/ClanRecords.h"
#include "node/StatusBar.h"
#include "popup/CommonRecvRewardPopup.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// Both layouts receive this tag as "listTag" for their list, and onViewChanged finds the list
// again by it.
constexpr int kListTag = 20378;

const ControllerRegister<ClanHistoryController> kRegisterClan("ClanHistoryController");
const ControllerRegister<ClanTeamHistoryController> kRegisterTeam("ClanTeamHistoryController");

// Takes a finished record rather than a reply, so refresh can show one it already holds as well as
// changeView a new one.
template <class Record>
void showHistory(const char* view, std::shared_ptr<Record> history) {
    NodeContext ctx;
    ctx.putSmartPtr("history", std::move(history));
    KivController::showView(view, &ctx);
}

// What a season's row of either tab shows.
template <class Season>
void putSeason(NodeContext& ctx, const Season& season) {
    ctx.putIntAsStr("year", season.year);
    ctx.putIntAsStr("no", season.no);
    ctx.putStr("stadiumName", season.stadiumName);
    GameUtils::putRecordCounts(ctx, season);
    ctx.putStr("point", KivUtils::addCommas(season.point));
}

}  // namespace

// The clan's history

void ClanHistoryController::changeView(const JSONNode& data) {
    showHistory("clanHistory", std::make_shared<ClanHistory>(data));
}

bool ClanHistoryController::init(NodeContext* ctx) {
    history_ = ctx->getSmartPtr<ClanHistory>("history");
    // onViewChanged reads the record without a check, so a context without one ends the opening
    // here.
    if (!history_) return false;
    ctx->putStr("crtDate", history_->crtDate);
    ctx->putIntAsStr("champCnt", history_->champCnt);
    ctx->putInt("listTag", kListTag);
    ctx->putInt("isEmpty", history_->list.empty());
    ctx->putBool("badgeBtnEnabled", history_->badgeReceivable);
    ctx->putHandler("badgeBtnHandler", {this, &ClanHistoryController::onBadgeBtnClick});
    ctx->putBool("clanTabSelected", true);
    ctx->putHandler("teamTabHandler",
                    {this, [this] {
                         // Nothing of the other tab is kept: its history is requested anew at each
                         // tap, and this tab stays on screen until the reply comes.
                         GameApi::getClanTeamHistory({this, &ClanTeamHistoryController::changeView}).send();
                     }});
    putBtnHandler("mbBackBtn", {this, [this] { getClan(); }});
    return true;
}

void ClanHistoryController::onViewChanged() {
    fillList(findNode(kListTag), history_->list, [](const std::shared_ptr<ClanHistoryData>& season) {
        NodeContext ctx;
        putSeason(ctx, *season);
        // The rank is the one value a clan's row has beyond what putSeason gives the rows of both
        // tabs.
        ctx.putIntAsStr("rank", season->rank);
        return UIManager::sharedManager()->getNode("clanHistorySlot", &ctx);
    });
}

void ClanHistoryController::onBadgeBtnClick() {
    GameApi::receiveClanBadge({this, &ClanHistoryController::processBadge}).send();
}

void ClanHistoryController::processBadge(const JSONNode& data) {
    auto history = std::make_shared<ClanHistory>(data["history"]);
    const auto reward = data.getShared<Reward>("reward");
    // The new history is in place before the paths part, so refresh shows the state after the
    // claim whether or not a reward came with it.
    history_ = std::move(history);
    // Without a reward there is no popup to wait for, so the screen is shown again at once.
    // Otherwise the popup gets refresh as its callback.
    if (!reward) return refresh();
    CommonRecvRewardPopup::create("CLAN", nullptr, nullptr, reward, {this, &ClanHistoryController::refresh});
}

void ClanHistoryController::refresh() {
    // Opens the view again from the record in hand, without a request. init then runs on it and
    // sets the badge button from the new badgeReceivable.
    showHistory("clanHistory", history_);
}

// The team's history

void ClanTeamHistoryController::changeView(const JSONNode& data) {
    showHistory("clanTeamHistory", std::make_shared<ClanTeamHistory>(data));
}

bool ClanTeamHistoryController::init(NodeContext* ctx) {
    history_ = ctx->getSmartPtr<ClanTeamHistory>("history");
    if (!history_) return false;
    ctx->putStr("regDate", history_->regDate);
    // The master hands the clan over before leaving it.
    ctx->putBool("leaveBtnEnabled", !history_->master);
    ctx->putHandler("leaveBtnHandler", {this, &ClanTeamHistoryController::onLeaveBtnClick});
    ctx->putInt("listTag", kListTag);
    ctx->putInt("isEmpty", history_->list.empty());
    ctx->putBool("teamTabSelected", true);
    ctx->putHandler("clanTabHandler", {this, [this] {
                                           GameApi::getClanHistory({this, &ClanHistoryController::changeView}).send();
                                       }});
    putBtnHandler("mbBackBtn", {this, [this] { getClan(); }});
    return true;
}

void ClanTeamHistoryController::onViewChanged() {
    fillList(findNode(kListTag), history_->list, [](const std::shared_ptr<ClanTeamHistoryData>& season) {
        NodeContext ctx;
        putSeason(ctx, *season);
        return UIManager::sharedManager()->getNode("clanTeamHistorySlot", &ctx);
    });
}

void ClanTeamHistoryController::onLeaveBtnClick() {
    const auto leave = [this] {
        // The confirmation is closed before the request is sent, so it cannot be confirmed twice.
        Popup::hideTopMost();
        GameApi::leaveClan({this, &ClanTeamHistoryController::processLeave}).send();
    };
    UIConfirmPopup::popup("clanLeaveConfirm", {this, leave});
}

// The status bar shows the team as it is now, before the clan area shows the team without a clan.
void ClanTeamHistoryController::processLeave(const JSONNode& data) {
    // Both parts of the reply are taken out before shared state changes. The type inside "info"
    // then decides which clan screen follows.
    const auto team = std::make_shared<Team>(data["team"]);
    const JSONNode info = data["info"];
    GameContext::getInstance()->updateTeam(team, false);
    StatusBar::refreshShared();
    processClan(info);
}

}  // namespace dugout
