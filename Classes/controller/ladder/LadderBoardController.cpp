/*
 * Implements the ladder's three boards and the way back to them from a team's information. A
 * static changeView builds a record from a server reply and opens the board's view, whose
 * controller takes the record out of the context in init. The shared base class then builds the
 * rows, restores the scroll position and handles clicks on a row. A click requests the team, and
 * the reply opens its information with a LadderViewData that holds the board's record and
 * position. LadderViewData::goBack puts these back into a context, so the board reopens without a
 * request.
 */
#include "controller/ladder/LadderBoardController.h"

#include "api/GameApi.h"
#include "controller/ladder/LadderController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "node/ladder/LadderGroupSlot.h"
#include "util/GameUtils.h"

namespace dugout {
namespace {

const ControllerRegister<LadderLeaderboardController> kRegisterLeaderboard("LadderLeaderboardController");
const ControllerRegister<LadderJumpUpBoardController> kRegisterJumpUps("LadderJumpUpBoardController");
const ControllerRegister<LadderWinnerBoardController> kRegisterWinners("LadderWinnerBoardController");

// A template, so that the context stores the pointer under the board's own type. The key has to
// match the one that the board's init reads: "leaderboard" for the leaderboard, "board" for the
// other two.
template <class Board>
void showBoard(const std::string& view, const std::string& key, std::shared_ptr<Board> board) {
    NodeContext ctx;
    ctx.putSmartPtr(key, std::move(board));
    KivController::showView(view, &ctx);
}

// The row's tag is the team's id.
Node* makeRow(const std::string& view, NodeContext& ctx, int teamId, const std::string& teamName,
              const std::string& badgeCode, int point) {
    // The caller has already put its own fields, such as the rank or season, into this context;
    // the fields common to the three boards are added here.
    ctx.putStr("teamName", teamName);
    ctx.putStr("badgeCode", badgeCode);
    ctx.putStr("point", KivUtils::addCommas(point));
    ctx.putInt("isMine", teamId == GameContext::getInstance()->getTeamId());
    Node* row = UIManager::sharedManager()->getNode(view, &ctx);
    // onRowClick() reads the team id back from this tag. A view that could not be built gives
    // null, which is passed on to the caller.
    if (row) row->setTag(teamId);
    return row;
}

}  // namespace

// The view data

std::string LadderViewData::getTypeName() const {
    switch (type) {
        case Type::MAIN: return "MAIN";
        case Type::LEADERBOARD: return "LEADERBOARD";
        case Type::WINNER_BOARD: return "WINNER_BOARD";
        case Type::JUMP_UP_BOARD: return "JUMP_UP_BOARD";
    }
    // Reached only by a value outside the enum, as the four cases return.
    return {};
}

// The boards come back from their records, without a request.
void LadderViewData::goBack() const {
    NodeContext ctx;
    // LadderCommonBoardController::init reads the position back from the context, so it is put in
    // before any view is chosen.
    scrollPos.putInto(ctx);
    switch (type) {
        case Type::MAIN:
            ctx.putSmartPtr("info", mainInfo);
            // Only the main screen has several lists, so only it needs the list type to reopen on
            // the same one.
            ctx.putInt("listType", listType);
            return ScreenController::showViewAsync("ladderMain", std::move(ctx));
        case Type::LEADERBOARD:
            // The view names and keys here have to agree with those that the changeView methods
            // pass to showBoard(), since the same init reads both contexts.
            ctx.putSmartPtr("leaderboard", leaderboard);
            return ScreenController::showViewAsync("ladderLeaderboard", std::move(ctx));
        case Type::WINNER_BOARD:
            ctx.putSmartPtr("board", winnerBoard);
            return ScreenController::showViewAsync("ladderLeaderboard_Champ", std::move(ctx));
        case Type::JUMP_UP_BOARD:
            ctx.putSmartPtr("board", jumpUpBoard);
            return ScreenController::showViewAsync("ladderLeaderboard_Jump", std::move(ctx));
    }
}

// The board base

bool LadderCommonBoardController::init(NodeContext* ctx) {
    savedScroll_ = ScrollPosition(*ctx);
    // getGroup() reads the subclass's record through a virtual call. A subclass therefore has to
    // load and check its record before it calls this init.
    putGroupName(*ctx, getGroup().name);
    ctx->putInt("containerTag", kContainerTag);
    ctx->putInt("touchPriority", -126);
    ctx->putHandler("touchHandler", {this, &LadderCommonBoardController::onRowClick});
    ctx->putHandler("selectGroupBtnHandler",
                    {this, [this] { LadderSelectGroupPopup::create(getGroups(), getGroup().ladderGroupCode, this); }});
    return true;
}

void LadderCommonBoardController::onViewChanged() {
    Node* list = findNode(kContainerTag);
    // The rows go in before the scroll position is restored, because a position has a meaning only
    // once the list has its content.
    const NodeList rows = makeSlots();
    setRows(list, rows);
    if (savedScroll_) savedScroll_.restore(list);
}

void LadderCommonBoardController::onRowClick(Node* sender) {
    // Ignores a missing sender, a tag that cannot be a team id, and the player's own team. With
    // own id 42, a click on row 42 does nothing, while row 43 sends a request.
    if (!sender || sender->getTag() < 1 || sender->getTag() == GameContext::getInstance()->getTeamId()) return;
    GameApi::getTeamInfo(sender->getTag(), {this, &LadderCommonBoardController::processTeamInfo}).send();
}

void LadderCommonBoardController::processTeamInfo(const JSONNode& reply) {
    NodeContext ctx = readTeamVisit(reply);
    auto viewData = std::make_shared<LadderViewData>();
    // The subclass fills in the type and its record; the scroll position is added here for all
    // boards.
    setLadderViewData(*viewData);
    // Read while this board's list still exists, before the team information replaces the view.
    viewData->scrollPos = ScrollPosition(findNode(kContainerTag));
    ctx.putSmartPtr("viewData", viewData);
    showViewAsync("ladderTeamInfo", std::move(ctx));
}

// The leaderboard

void LadderLeaderboardController::changeView(const JSONNode& reply) {
    showBoard("ladderLeaderboard", "leaderboard", std::make_shared<LadderLeaderboard>(reply));
}

bool LadderLeaderboardController::init(NodeContext* ctx) {
    leaderboard_ = ctx->getSmartPtr<LadderLeaderboard>("leaderboard");
    // The record is tested first because the base class's init reaches the group through it.
    if (!leaderboard_ || !LadderCommonBoardController::init(ctx)) return false;
    ctx->putIntAsStr("seasonYear", leaderboard_->year);
    ctx->putIntAsStr("seasonNo", leaderboard_->no);
    ctx->putInt("isGroupSelectEnabled", !leaderboard_->groups.empty());
    ctx->putInt("isEmpty", leaderboard_->teams.empty());
    // The player's own row is optional. Without it existMyRank stays unset and none of the my...
    // keys are written.
    if (const auto& team = leaderboard_->team) {
        ctx->putInt("existMyRank", 1);
        ctx->putIntAsStr("myRank", team->rank);
        ctx->putIntAsStr("myWinCnt", team->winCnt);
        ctx->putIntAsStr("myDrawCnt", team->drawCnt);
        ctx->putIntAsStr("myLoseCnt", team->loseCnt);
        ctx->putStr("myTeamName", team->teamName);
        ctx->putStr("myBadgeCode", team->badgeCode);
        ctx->putStr("myPoint", KivUtils::addCommas(team->point));
    }
    // The first generation of this board has no menu of boards; its view then binds the way back itself.
    ctx->putInt("isVersion1", leaderboard_->version < 2);
    if (leaderboard_->version >= 2) useCenterButtons("ladderLeaderboardMenu");
    return true;
}

NodeList LadderLeaderboardController::makeSlots() {
    NodeList rows;
    // Pages after the first start with a button that leads back up. It is not a team row, so it
    // gets no team id as its tag.
    if (leaderboard_->page > 1) rows.push_back(makePageButton(false));
    for (const auto& team : leaderboard_->teams) {
        NodeContext ctx;
        ctx.putIntAsStr("rank", team->rank);
        GameUtils::putRecordCounts(ctx, *team);
        if (Node* row =
                makeRow("ladderLeaderboardSlot", ctx, team->teamId, team->teamName, team->badgeCode, team->point))
            rows.push_back(row);
    }
    // A full first page suggests that more teams follow: with a list size of 50, 50 teams add the
    // down button and 49 do not. Page 2 has no down button, so the board moves between two pages.
    if (leaderboard_->page == 1 && std::ssize(leaderboard_->teams) >= leaderboard_->listSize)
        rows.push_back(makePageButton(true));
    // makePageButton() returns null when its view cannot be built, and such entries must not reach
    // the list. Team rows were already tested when they were added.
    std::erase(rows, nullptr);
    return rows;
}

Node* LadderLeaderboardController::makePageButton(bool down) {
    NodeContext ctx;
    ctx.putInt("isDown", down);
    ctx.putInt("priority", touch_priority::kRow);
    ctx.putHandler("pageBtnHandler", {this, &LadderLeaderboardController::onPageBtnClick});
    return UIManager::sharedManager()->getNode("ladderLeaderboardButton", &ctx);
}

void LadderLeaderboardController::onPageBtnClick() {
    // One handler serves both buttons, since the current page decides the target: page 1 asks for
    // 2, and any other page asks for 1.
    GameApi::getLadderLeaderboard(leaderboard_->group->ladderGroupCode, leaderboard_->page == 1 ? 2 : 1,
                                  {this, &LadderLeaderboardController::processLeaderboard})
        .send();
}

void LadderLeaderboardController::setLadderViewData(LadderViewData& viewData) {
    viewData.type = LadderViewData::Type::LEADERBOARD;
    viewData.leaderboard = leaderboard_;
}

void LadderLeaderboardController::onGroupSelected(std::shared_ptr<LadderGroup> group) {
    // A newly chosen group starts at page 1, whatever page the old group was showing.
    GameApi::getLadderLeaderboard(group->ladderGroupCode, 1, {this, &LadderLeaderboardController::processLeaderboard})
        .send();
}

// The jump-up board

void LadderJumpUpBoardController::changeView(const JSONNode& reply) {
    showBoard("ladderLeaderboard_Jump", "board", std::make_shared<LadderJumpUpBoard>(reply));
}

bool LadderJumpUpBoardController::init(NodeContext* ctx) {
    board_ = ctx->getSmartPtr<LadderJumpUpBoard>("board");
    // As in the leaderboard, the record has to be loaded before the base class's init runs.
    if (!board_ || !LadderCommonBoardController::init(ctx)) return false;
    ctx->putStr("today", board_->today);
    ctx->putInt("isEmpty", board_->teams.empty());
    useCenterButtons("ladderLeaderboardMenu");
    return true;
}

NodeList LadderJumpUpBoardController::makeSlots() {
    // Each row shows the games played and the change in points next to the common fields. A change
    // of 0 does not count as a gain.
    return makeRows(board_->teams, [](const auto& team) {
        NodeContext ctx;
        ctx.putIntAsStr("rank", team->rank);
        ctx.putIntAsStr("gameCnt", team->gameCnt);
        ctx.putIntAsStr("delta", team->delta);
        // A gain reads +84; a loss carries its own sign.
        ctx.putBool("isGain", team->delta > 0);
        return makeRow("ladderLeaderboardSlot_Jump", ctx, team->teamId, team->teamName, team->badgeCode, team->point);
    });
}

void LadderJumpUpBoardController::setLadderViewData(LadderViewData& viewData) {
    viewData.type = LadderViewData::Type::JUMP_UP_BOARD;
    viewData.jumpUpBoard = board_;
}

void LadderJumpUpBoardController::onGroupSelected(std::shared_ptr<LadderGroup> group) {
    // The reply goes straight to changeView(), which opens a new view for the chosen group instead
    // of refilling this one.
    GameApi::getLadderJumpUpBoard(group->ladderGroupCode, {this, &LadderJumpUpBoardController::changeView}).send();
}

// The winner board

void LadderWinnerBoardController::changeView(const JSONNode& reply) {
    showBoard("ladderLeaderboard_Champ", "board", std::make_shared<LadderWinnerBoard>(reply));
}

bool LadderWinnerBoardController::init(NodeContext* ctx) {
    board_ = ctx->getSmartPtr<LadderWinnerBoard>("board");
    // Follows the same order as the other boards: record first, then the base class, then the keys
    // of this board.
    if (!board_ || !LadderCommonBoardController::init(ctx)) return false;
    ctx->putInt("isEmpty", board_->winners.empty());
    useCenterButtons("ladderLeaderboardMenu");
    return true;
}

NodeList LadderWinnerBoardController::makeSlots() {
    // A row stands for one season's winner, so several rows may carry the same team id as their
    // tag. A click on any of them opens the same team.
    return makeRows(board_->winners, [](const auto& winner) {
        NodeContext ctx;
        ctx.putIntAsStr("season", winner->seasonNo);
        GameUtils::putRecordCounts(ctx, *winner);
        return makeRow("ladderLeaderboardSlot_Champ", ctx, winner->teamId, winner->teamName, winner->badgeCode,
                       winner->point);
    });
}

void LadderWinnerBoardController::setLadderViewData(LadderViewData& viewData) {
    viewData.type = LadderViewData::Type::WINNER_BOARD;
    // Shares the record instead of copying it, so it outlives this controller for as long as the
    // view data is held.
    viewData.winnerBoard = board_;
}

void LadderWinnerBoardController::onGroupSelected(std::shared_ptr<LadderGroup> group) {
    GameApi::getLadderWinnerBoard(group->ladderGroupCode, {this, &LadderWinnerBoardController::changeView}).send();
}

}  // namespace dugout
