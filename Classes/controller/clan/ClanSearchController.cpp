/*
 * Searches clans by keyword, either to apply to one or to visit one from the leaderboard. A shared
 * base holds the sent keyword and the clans found, sends the search and fills the list; each
 * subclass supplies the rows, the click and the way back. Its init puts tags and handlers into the
 * context, onViewChanged fills the list from clans already known, and replies arrive in the
 * process methods. The visiting search saves its keyword, clans and scroll position in a shared
 * ClanViewData before a clan's page opens, from which a later init restores them.
 */
#include "controller/clan/ClanSearchController.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/KivTextField.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

const ControllerRegister<ClanApplySearchController> kRegisterApply("ClanApplySearchController");
const ControllerRegister<ClanSearchController> kRegisterSearch("ClanSearchController");

}  // namespace

// The slot

bool ClanSearchListSlot::init(std::shared_ptr<Clan> clan, bool isVisit, MenuHandler onClick) {
    // The member takes the pointer before the null check, so the check and the reads below go
    // through clan_; a null clan makes init fail before a layout is applied.
    clan_ = std::move(clan);
    onClick_ = std::move(onClick);
    if (!clan_) return false;
    NodeContext ctx;
    ctx.putStr("clanName", clan_->clanName);
    ctx.putStr("stadiumName", clan_->stadiumName);
    ctx.putIntAsStr("teamCnt", clan_->teamCnt);
    ctx.putIntAsStr("maxTeamCnt", clan_->maxTeamCnt);
    ctx.putStr("point", KivUtils::addCommas(clan_->point));
    ctx.putInt("isVisit", isVisit);
    // The handler passes the slot itself as the sender, not the button inside it. The controllers
    // cast the sender to ClanSearchListSlot and ignore the click when that fails.
    ctx.putHandler("btnHandler", {this, [this] { onClick_(this); }});
    UIManager::sharedManager()->apply(this, "clanSearchListSlot", &ctx);
    return true;
}

// The search

bool ClanCommonSearchController::init(NodeContext* ctx) {
    // A single blank, which the field shows as empty.
    ctx->putStr("keyword", " ");
    ctx->putInt("textFieldTag", kTextFieldTag);
    ctx->putHandler("textFieldHandler", {this, &ClanCommonSearchController::onTextFieldClick});
    ctx->putInt("listTag", kListTag);
    ctx->putInt("scrollPriority", touch_priority::kList);
    ctx->putHandler("searchBtnHandler", {this, &ClanCommonSearchController::onSearchBtnClick});
    // The lambda calls a pure virtual, so the base installs the button once and the subclass
    // decides where Back leads.
    putBtnHandler("mbBackBtn", {this, [this] { onBackBtnClick(); }});
    return true;
}

void ClanCommonSearchController::onTextFieldClick() {
    if (auto* field = findNode<KivTextField>(kTextFieldTag)) field->attachWithIMEAndSelfDelegate();
}

// A keyword of one character is not sent.
void ClanCommonSearchController::onSearchBtnClick() {
    const auto* field = findNode<KivTextField>(kTextFieldTag);
    const std::string text = field ? field->getText() : std::string();
    // The blank put in by init has length 1 and a missing field gives length 0, so neither sends a
    // request. keyword_ changes only past this check and therefore holds the last keyword sent,
    // not what is being typed.
    if (KivUtils::strlen(text) <= 1) return;
    keyword_ = text;
    GameApi::searchClan(keyword_, {this, &ClanCommonSearchController::processSearch}).send();
}

// The result replaces the former clans as a whole and goes to the list even when it is empty,
// unlike in the onViewChanged methods, which skip an empty list.
void ClanCommonSearchController::processSearch(const JSONNode& reply) {
    clans_ = reply.asSharedList<Clan>();
    refreshList();
}

void ClanCommonSearchController::refreshList() {
    fillList(findNode(kListTag), clans_, [this](const std::shared_ptr<Clan>& clan) { return makeSlot(clan); });
}

// The application's search

void ClanApplySearchController::processRecommend(const JSONNode& reply) {
    // Being static, this touches no open controller: the clans travel to the new one in the view
    // data, where init picks them up.
    auto viewData = std::make_shared<ClanViewData>();
    viewData->type = "APPLY";
    viewData->loadClans(reply);
    NodeContext ctx;
    ctx.putSmartPtr("viewData", viewData);
    ctx.putBool("isRecommendEnabled", true);
    showClanView("clanApplySearch", std::move(ctx), false);
}

bool ClanApplySearchController::init(NodeContext* ctx) {
    if (!ClanCommonSearchController::init(ctx)) return false;
    // View data is optional here: without it clans_ stays empty and the screen waits for a keyword
    // or a recommendation.
    if (const auto viewData = ctx->getSmartPtr<ClanViewData>("viewData")) clans_ = viewData->clans;
    ctx->putHandler("recommendBtnHandler", {this, &ClanApplySearchController::onRecommendBtnClick});
    return true;
}

void ClanApplySearchController::onViewChanged() {
    if (!clans_.empty()) refreshList();
}

void ClanApplySearchController::onRecommendBtnClick(Node* sender) {
    if (!sender) return;
    // The pressed button's tag is the argument of the request, so the tags set in the layout
    // decide what is asked for.
    GameApi::getRecommendClans(sender->getTag(), {this, &ClanApplySearchController::processRecommend}).send();
}

Node* ClanApplySearchController::makeSlot(const std::shared_ptr<Clan>& clan) {
    return ClanSearchListSlot::create(clan, false, {this, &ClanApplySearchController::onSlotClick});
}

void ClanApplySearchController::onSlotClick(Node* sender) {
    auto* slot = dynamic_cast<ClanSearchListSlot*>(sender);
    if (!slot) return;
    // Kept in a member because the confirm handler runs later and applies to this clan; the shared
    // pointer keeps it alive even if a new search replaces clans_.
    chosen_ = slot->getClan();
    if (!chosen_->recruitable) return showClanAlert("notRecruitClanPopup");
    // With 30 teams of at most 30 the alert comes at once and nothing is sent. The record may be
    // older than the server's state, so processError answers the same two refusals again.
    if (chosen_->teamCnt >= chosen_->maxTeamCnt) return showClanAlert("exceedMaxClanTeamCntPopup");
    NodeContext ctx;
    ctx.putStr("clanName", chosen_->clanName);
    UIConfirmPopup::popup("clanApplyConfirm",
                          {this,
                           [this] {
                               // The confirmation closes before the request goes out, so an alert
                               // raised by the reply is not the popup this call removes.
                               Popup::hideTopMost();
                               GameApi::applyClan(chosen_->clanId, {this, &ClanApplySearchController::processClan,
                                                                    &ClanApplySearchController::processError})
                                   .send();
                           }},
                          &ctx);
}

bool ClanApplySearchController::processError(const std::string& code, const JSONNode& params) {
    if (code == "UNSUITABLE_GRADE") {
        showClanAlert("clanUnsuitableGradePopup");
    } else if (code == "NOT_RECRUIT_CLAN") {
        showClanAlert("notRecruitClanPopup");
    } else if (code == "EXCEED_MAX_CLAN_TEAM_CNT") {
        showClanAlert("exceedMaxClanTeamCntPopup");
    } else if (code == "CLAN_APPLY_RESTRICTED") {
        ClanApplyRestrictedPopup::create(params["hours"].asInt(), params["resetDate"].asLong());
    } else {
        // False tells the caller that the code was not handled here; each branch above shows its
        // own popup and ends in true.
        return false;
    }
    return true;
}

// The leaderboard's search

bool ClanSearchController::init(NodeContext* ctx) {
    if (!ClanCommonSearchController::init(ctx)) return false;
    viewData_ = ctx->getSmartPtr<ClanViewData>("viewData");
    if (!viewData_) return false;
    // This must follow the base init, which puts a blank under the same key; the saved keyword
    // then takes its place. keyword_ is restored too, so opening another clan saves it again.
    if (!viewData_->keyword.empty()) {
        keyword_ = viewData_->keyword;
        ctx->putStr("keyword", keyword_);
    }
    clans_ = std::move(viewData_->clans);
    // A moved-from container has no guaranteed contents, so it is emptied explicitly. The clans
    // now belong to this controller until processClanInfo stores them again.
    viewData_->clans.clear();
    return true;
}

void ClanSearchController::onViewChanged() {
    if (!clans_.empty()) refreshList();
    // The pair -1, -1 means that no position was saved. The position is set after the rows are
    // filled in, then reset so that it is applied only once.
    if (viewData_->searchPos != Vec2{-1, -1}) {
        if (Node* grid = listContent(findNode(kListTag))) grid->setPosition(viewData_->searchPos);
        viewData_->searchPos = Vec2{-1, -1};
    }
}

void ClanSearchController::onBackBtnClick() {
    NodeContext ctx;
    ctx.putSmartPtr("board", viewData_->leaderboard);
    showView("clanLeaderboard", &ctx);
}

Node* ClanSearchController::makeSlot(const std::shared_ptr<Clan>& clan) {
    return ClanSearchListSlot::create(clan, true, {this, &ClanSearchController::onSlotClick});
}

void ClanSearchController::onSlotClick(Node* sender) {
    auto* slot = dynamic_cast<ClanSearchListSlot*>(sender);
    if (!slot) return;
    GameApi::getClan(slot->getClan()->clanId, {this, &ClanSearchController::processClanInfo}).send();
}

void ClanSearchController::processClanInfo(const JSONNode& reply) {
    // Everything needed to rebuild this screen is stored before showView leaves it. The clans are
    // copied, not moved, so this controller's own list stays intact.
    viewData_->keyword = keyword_;
    viewData_->clans = clans_;
    if (Node* grid = listContent(findNode(kListTag))) viewData_->searchPos = grid->getPosition();
    NodeContext ctx;
    ctx.putSmartPtr("info", std::make_shared<ClanMainInfo>(reply));
    ctx.putSmartPtr("viewData", viewData_);
    showView("otherClanMain", &ctx);
}

// The bar on applying

void ClanApplyRestrictedPopup::putValues(NodeContext& ctx, int hours, int64_t resetDate, int64_t now) {
    // Both times are in milliseconds. A reset date already past counts as 0, so the popup shows
    // zeros, never negative numbers.
    const int64_t remaining = std::max<int64_t>((resetDate - now) / 1000, 0);
    const int64_t days = remaining / 86400;
    ctx.putIntAsStr("hours", hours);
    ctx.putInt("isUnderOneDay", days == 0);
    ctx.putStr("remainDays", std::to_string(days));
    // Each unit is what the larger one leaves over, rounded down. With 93784 seconds left, days is
    // 1, hours is 7384 / 3600 = 2 and minutes is 184 / 60 = 3; the last 4 seconds are dropped. At
    // 59 seconds all three are 0 and isUnderOneDay is set.
    ctx.putStr("remainHours", std::to_string(remaining % 86400 / 3600));
    ctx.putStr("remainMinutes", std::to_string(remaining % 3600 / 60));
}

ClanApplyRestrictedPopup* ClanApplyRestrictedPopup::create(int hours, int64_t resetDate) {
    return make<ClanApplyRestrictedPopup>(hours, resetDate);
}

bool ClanApplyRestrictedPopup::init(int hours, int64_t resetDate) {
    NodeContext ctx;
    // The current time is read here and passed in, which leaves putValues dependent on its
    // arguments alone.
    putValues(ctx, hours, resetDate, GameContext::getInstance()->getTime());
    return UIAlertPopup::init("clanApplyRestrictedPopup", 0, &ctx, true);
}

}  // namespace dugout
