/*
 * Draws a three-round page of a knockout bracket and turns the player's taps into requests. init
 * takes the round record from the context and sets up the buttons; onViewChanged then has drawPage
 * fill the slot lists and the lines between them from that same record. A reply to a paging
 * request opens a new view through processRound instead of redrawing this one. The record in info_
 * is also handed to the team and roster views, which use it to find their way back.
 */
#include "controller/tournament/TournamentRoundController.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/feed/ClubHouseController.h"
#include "controller/live/LiveLoadingController.h"
#include "core/GameContext.h"
#include "kiv/layer/GridTouchLayer.h"
#include "kiv/ui/UIManager.h"
#include "model/Team.h"
#include "model/TeamDetailInfo.h"
#include "model/TeamRoster.h"
#include "model/tournament/TournamentInfo.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kContainerTag = 20329;
constexpr int kSlotListTags[] = {20330, 20331, 20332};
constexpr int kLineTags[] = {20333, 20334, 20335, 20336, 20337, 20338, 20339};
constexpr int kPageRounds = 3;

// The slots of a page's round: 8, 4 and 2.
int slotsOf(const TmRoundInfo& info, int roundNo) {
    // With startRoundNo 4, round 5 gives 1 << 2, so 4 slots. A roundNo above startRoundNo + 3
    // would make the shift count negative, which C++ leaves undefined.
    return 1 << (info.startRoundNo - roundNo + 3);
}

}  // namespace

// The node keeps a bare pointer and does not own the slot, so the record behind it has to outlive
// the node.
bool TmSlotNode::init(const TmSlot* slot, bool isMine, bool eliminated) {
    setSlot(slot);
    NodeContext ctx;
    ctx.putInt("isEliminated", eliminated ? 1 : 0);
    if (!slot) {
        UIManager::sharedManager()->apply(this, "tournament_slot_empty", &ctx);
        return true;
    }
    ctx.putStr("teamName", slot->teamName);
    ctx.putStr("badgeCode", slot->badgeCode);
    if (isMine && !eliminated) ctx.putInt("isMyTeam", 1);
    UIManager::sharedManager()->apply(this, "tournament_slot", &ctx);
    return true;
}

// Left leads to earlier rounds on side 0 and towards the final on side 1. Numbered keys step by
// three rounds and stop at 1 and maxRoundNo: with maxRoundNo 7, start 5 goes back to "2" and start
// 3 to "1", while on side 1 start 1 goes on to "4" and start 5 to "7". Where the half shown is not
// the player's own, the way on is "@final" and there is no way back.
std::string TournamentRoundController::leftKey(const TmRoundInfo& info) {
    const int s = info.startRoundNo;
    const int m = info.tm->maxRoundNo;
    if (info.isFinalRound()) return info.mySide == 0 ? std::to_string(std::max(m - 3, 1)) : "@sidea";
    if (info.side == 0) return info.mySide == 0 && !info.isFirstRound() ? std::to_string(s > 3 ? s - 3 : 1) : "";
    return info.mySide == 1 ? std::to_string(s + 2 < m ? s + 3 : m) : "@final";
}

// Mirrors leftKey with the sides swapped, so a change to the steps has to be made in both.
std::string TournamentRoundController::rightKey(const TmRoundInfo& info) {
    const int s = info.startRoundNo;
    const int m = info.tm->maxRoundNo;
    if (info.isFinalRound()) return info.mySide == 1 ? std::to_string(std::max(m - 3, 1)) : "@sideb";
    if (info.side == 1) return info.mySide == 1 && !info.isFirstRound() ? std::to_string(s > 3 ? s - 3 : 1) : "";
    return info.mySide == 0 ? std::to_string(s + 2 < m ? s + 3 : m) : "@final";
}

bool TournamentRoundController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<TmRoundInfo>("info");
    if (!info_ || !TournamentController::init(ctx)) return false;
    ctx->putSmartPtr("tm", info_->tm);
    ctx->putInt("side", info_->side);
    ctx->putIntAsStr("round", info_->getRound());
    ctx->putInt("containerTag", kContainerTag);
    const std::string left = leftKey(*info_);
    const std::string right = rightKey(*info_);
    ctx->putBool("isLeftEnabled", !left.empty());
    ctx->putBool("isRightEnabled", !right.empty());
    // The keys are captured by value because the local strings end with init.
    ctx->putHandler("leftBtnHandler", {this, [this, left] { requestRound(left); }});
    ctx->putHandler("rightBtnHandler", {this, [this, right] { requestRound(right); }});
    // A mySide of -1 matches neither half, and the roster and waiting room buttons are then left
    // out.
    if (info_->mySide != -1) {
        putBtnHandler("mbTournamentRosterBtn",
                      {this, [this] {
                           GameApi::getTournamentRoster({this, &TournamentRoundController::processRoster}).send();
                       }});
        putBtnHandler("mbWaitingRoomBtn",
                      {this, [this] {
                           GameApi::getTournamentFeeds(
                               {this, [](const JSONNode& reply) { ClubHouseController::changeView(reply); }})
                               .send();
                       }});
        useCenterButtons("tournamentMenu");
    }
    if (info_->resultCheckEnabled) {
        putBtnHandler("mbTournamentResultBtn",
                      {this, [this] {
                           GameApi::getTournamentResult({this, &TournamentRoundController::processResult}).send();
                       }});
        useRightButton("tournamentResultBtn");
    }
    return true;
}

void TournamentRoundController::onViewChanged() {
    drawPage();
}

void TournamentRoundController::requestRound(const std::string& key) {
    if (key.empty()) return;
    GameApi::getTournamentRound(key, {this, &TournamentRoundController::processRound}).send();
}

// Without a filled gameResult there is no game to show, so the tournament is requested again and
// its reply opens the current page.
void TournamentRoundController::processResult(const JSONNode& reply) {
    const auto result = reply.findFilled("gameResult");
    if (!result) {
        GameApi::getTournament({this, &TournamentRoundController::processRound}).send();
        return;
    }
    GameContext::getInstance()->setGameTip(reply["gameTip"].asString());
    LiveLoadingController::changeView(reply);
}

// No "info" goes along, which TournamentTeamRosterController accepts only for the player's own
// roster.
void TournamentRoundController::processRoster(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("roster", std::make_shared<TeamRoster>(reply));
    ctx.putSmartPtr("roundInfo", info_);
    showViewAsync("tournamentTeamRoster", ctx);
}

void TournamentRoundController::requestTeamInfo(int teamId) {
    if (teamId == GameContext::getInstance()->getTeamId()) return;
    GameApi::getTournamentTeam(teamId, {this, &TournamentRoundController::processTeamInfo}).send();
}

// TournamentTeamInfoController refuses to start if one of these three keys is absent.
void TournamentRoundController::processTeamInfo(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("info", std::make_shared<TeamDetailInfo>(reply["info"]));
    ctx.putSmartPtr("roster", std::make_shared<TeamRoster>(reply["roster"]));
    ctx.putSmartPtr("roundInfo", info_);
    showViewAsync("tournamentTeamInfo", ctx);
}

void TournamentRoundController::onSlotTouch(Node* sender) {
    auto* node = dynamic_cast<TmSlotNode*>(sender);
    if (node && node->getSlot()) requestTeamInfo(node->getSlot()->teamId);
}

void TournamentRoundController::drawPage() {
    Node* container = findNode(kContainerTag);
    if (!container) return;
    NodeContext ctx;
    const char* keys[] = {"slotList1Tag", "slotList2Tag", "slotList3Tag"};
    for (int i = 0; i < kPageRounds; ++i) ctx.putInt(keys[i], kSlotListTags[i]);
    const char* lineKeys[] = {"line11Tag", "line12Tag", "line13Tag", "line14Tag",
                              "line21Tag", "line22Tag", "line31Tag"};
    for (int i = 0; i < 7; ++i) ctx.putInt(lineKeys[i], kLineTags[i]);
    ctx.putHandler("slotTouchHandler", {this, &TournamentRoundController::onSlotTouch});
    ctx.putInt("touchPriority", -129);
    // This has to come before the lookups below, which search for the tags just put into the
    // context.
    fillContainer(container, info_->side == 1 ? "tournament_roundB" : "tournament_roundA", &ctx);

    // The later rounds first: a team that lost there is drawn as out in the earlier ones too.
    std::set<int> eliminated;
    const int me = GameContext::getInstance()->getTeamId();
    for (int depth = kPageRounds - 1; depth >= 0; --depth) {
        const int roundNo = info_->startRoundNo + depth;
        const int count = slotsOf(*info_, roundNo);
        NodeList nodes;
        // Slot numbers run on across the groups of a round: group 2 has 9 to 16 in the page's
        // first round, 5 to 8 in the second and 3 to 4 in the third.
        for (int no = count * (info_->groupNo - 1) + 1; no <= count * info_->groupNo; ++no) {
            const TmSlot* slot = info_->getSlot(roundNo, no);
            // Rounds before endRoundNo count as decided, and an empty place in one is drawn as
            // out. For a team the set decides instead: one that wins the first round and loses the
            // second is inserted at depth 1 and still found at depth 0.
            bool out = roundNo < info_->endRoundNo;
            if (slot) {
                if (out && slot->status == "LOSE") eliminated.insert(slot->teamId);
                out = eliminated.contains(slot->teamId);
            }
            nodes.push_back(TmSlotNode::create(slot, slot && slot->teamId == me, out));
        }
        if (auto* grid = dynamic_cast<GridTouchLayer*>(findNode(kSlotListTags[depth]))) grid->addNodes(nodes);
    }
    // A line joins two slots, hence four, two and one of them, in the order of kLineTags.
    for (int c = 1; c <= 4; ++c) drawLine(kLineTags[c - 1], info_->startRoundNo, c);
    for (int c = 1; c <= 2; ++c) drawLine(kLineTags[3 + c], info_->startRoundNo + 1, c);
    drawLine(kLineTags[6], info_->startRoundNo + 2, 1);
}

void TournamentRoundController::drawLine(int tag, int roundNo, int lineNo) {
    Node* node = findNode(tag);
    if (!node) return;
    const int d = slotsOf(*info_, roundNo) * (info_->groupNo - 1) + (lineNo - 1) * 2;
    const TmSlot* first = info_->getSlot(roundNo, d + 1);
    const TmSlot* second = info_->getSlot(roundNo, d + 2);
    NodeContext ctx;
    if (roundNo < info_->endRoundNo) {
        // Scores need both teams, but the win marks are set one by one, so a winner without an
        // opponent can still be marked.
        if (first && second) {
            ctx.putInt("existScore", 1);
            ctx.putIntAsStr("firstScore", first->score);
            ctx.putIntAsStr("secondScore", second->score);
        }
        ctx.putBool("isFirstWin", first && first->status == "WIN");
        ctx.putBool("isSecondWin", second && second->status == "WIN");
    }
    // The name depends on the place within the page, not on the round itself: side 1, start 4 and
    // round 6 give tournament_line_1_3.
    fillContainer(node, fmt::format("tournament_line_{}_{}", info_->side, roundNo - info_->startRoundNo + 1), &ctx);
}

}  // namespace dugout
