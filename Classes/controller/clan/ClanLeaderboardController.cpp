/*
 * Shows one stadium's clan ranking and leads from it to another stadium, to a clan's page or to
 * the search. The board comes through the NodeContext, either new from a reply or handed back by a
 * screen opened from here. Those screens receive it inside a ClanViewData, so the way back needs
 * no new request. Picking another stadium does ask the server, and changeView then opens the view
 * with a new board.
 */
#include "controller/clan/ClanLeaderboardController.h"

#include "api/GameApi.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/clan/ClanRecords.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

const ControllerRegister<ClanLeaderboardController> kRegister("ClanLeaderboardController");

}  // namespace

void ClanLeaderboardController::changeView(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("board", std::make_shared<ClanLeaderboard>(reply["board"]));
    showView("clanLeaderboard", &ctx);
}

bool ClanLeaderboardController::init(NodeContext* ctx) {
    board_ = ctx->getSmartPtr<ClanLeaderboard>("board");
    if (!board_) return false;
    ctx->putIntAsStr("year", board_->year);
    ctx->putIntAsStr("no", board_->no);
    ctx->putStr("stadiumName", board_->stadiumName);
    ctx->putHandler("stadiumBtnHandler",
                    {this, [this] { ClanStadiumPopup::create(board_->stadiums, board_->stadiumId, this, true); }});
    // A user without a clan has no row of their own, so the layout gets neither the flag nor the
    // container's tag.
    if (board_->myClan) {
        ctx->putInt("existMyClan", 1);
        ctx->putInt("myClanContainerTag", kMyClanContainerTag);
    }
    ctx->putInt("listTag", kListTag);
    ctx->putInt("slotTouchPriority", touch_priority::kRow);
    ctx->putInt("isEmpty", board_->clans.empty());
    ctx->putHandler("slotTouchHandler", {this, &ClanLeaderboardController::onSlotClick});
    putBtnHandler("mbBackBtn", &ClanLeaderboardController::getClan);
    putBtnHandler("mbSearchBtn", &ClanLeaderboardController::onSearchBtnClick);
    useCenterButtons("clanLeaderboardMenu");
    return true;
}

void ClanLeaderboardController::onViewChanged() {
    fillList(findNode(kListTag), board_->clans, [this](const std::shared_ptr<Clan>& clan) { return makeSlot(*clan); });
    Node* container = findNode(kMyClanContainerTag);
    if (!container || !board_->myClan) return;
    // The container is emptied first, so a repeated call replaces the row instead of adding a
    // second one.
    container->removeAllChildren();
    if (Node* slot = makeSlot(*board_->myClan, container)) container->addChild(slot);
}

// The slot's tag is the clan's id. `parent` places it, when it is not a row of the list.
Node* ClanLeaderboardController::makeSlot(const Clan& clan, Node* parent) {
    NodeContext ctx;
    ctx.putInt("clanId", clan.clanId);
    ctx.putStr("clanName", clan.clanName);
    ctx.putIntAsStr("rank", clan.rank);
    GameUtils::putRecordCounts(ctx, clan);
    ctx.putStr("point", KivUtils::addCommas(clan.point));
    // The own clan is marked in the list as well as in its separate row. If its id is 7, slots
    // with clanId 7 get 1 and the others 0; without a clan each slot gets 0.
    ctx.putInt("isMine", board_->myClan && board_->myClan->clanId == clan.clanId);
    return UIManager::sharedManager()->getNode("clanLeaderboardSlot", &ctx, parent);
}

void ClanLeaderboardController::onSlotClick(Node* sender) {
    // Clan ids start at 1 here, so a slot with a lower tag is ignored.
    if (!sender || sender->getTag() < 1) return;
    // A tap on the user's own clan does nothing, in the list or in its separate row.
    if (board_->myClan && board_->myClan->clanId == sender->getTag()) return;
    GameApi::getClan(sender->getTag(), {this, &ClanLeaderboardController::processClanInfo}).send();
}

void ClanLeaderboardController::processClanInfo(const JSONNode& reply) {
    auto viewData = std::make_shared<ClanViewData>();
    // The type tells the back button of the other clan's page where to return, and the board
    // beside it is what that button shows again.
    viewData->type = "LEADERBOARD";
    viewData->leaderboard = board_;
    NodeContext ctx;
    ctx.putSmartPtr("info", std::make_shared<ClanMainInfo>(reply));
    ctx.putSmartPtr("viewData", viewData);
    showView("otherClanMain", &ctx);
}

void ClanLeaderboardController::onStadiumSelected(std::shared_ptr<Stadium> stadium) {
    // Closing the popup on the stadium already shown costs no request.
    if (!stadium || stadium->stadiumId == board_->stadiumId) return;
    GameApi::getClanLeaderboard(stadium->stadiumId, {this, &ClanLeaderboardController::changeView}).send();
}

void ClanLeaderboardController::onSearchBtnClick() {
    auto viewData = std::make_shared<ClanViewData>();
    // With this type, a clan's page that gets this view data leads back to the search and not to
    // the ranking.
    viewData->type = "SEARCH";
    viewData->leaderboard = board_;
    NodeContext ctx;
    ctx.putSmartPtr("viewData", viewData);
    showView("clanSearch", &ctx);
}

}  // namespace dugout
