/*
 * Lists the experience gained by the user's side of a game and calls back when the bars are done.
 * initList puts fielders, starter, relievers and closer into their own containers through
 * makeSlot, which counts each slot in pending_. Every finished slot lowers that count, and the one
 * that brings it to zero calls finish, which the OK button and the back key also reach.
 */
#include "popup/live/PlayerExpListPopup.h"

#include "model/Player.h"
#include "model/live/GameResult.h"
#include "node/live/PlayerExpSlot.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kFieldersTag = 20309;
constexpr int kStarterTag = 20310;
constexpr int kRelieversTag = 20311;
constexpr int kCloserTag = 20312;

// Returns a pointer into the result's own list, or null for a player without an entry; gameResult_
// keeps it alive.
const PlayerExp* findPlayerExp(const GameResult& result, int playerId) {
    for (const auto& exp : result.playerExps) {
        if (exp->playerId == playerId) return exp.get();
    }
    return nullptr;
}

}  // namespace

bool PlayerExpListPopup::init(std::shared_ptr<GameResult> gameResult, CallFunc onFinished) {
    if (!Popup::init(false)) return false;
    gameResult_ = std::move(gameResult);
    onFinished_ = std::move(onFinished);

    NodeContext ctx;
    ctx.putInt("fielderContainerTag", kFieldersTag);
    ctx.putInt("spContainerTag", kStarterTag);
    ctx.putInt("rpContainerTag", kRelieversTag);
    ctx.putInt("cpContainerTag", kCloserTag);
    ctx.putHandler("okBtnHandler", {this, &PlayerExpListPopup::finish});
    applyLayout("playerExpListPopup", &ctx);
    initList();
    // Without any slot no bar would ever report, so the callback runs here, still inside init.
    if (pending_ == 0) finish();
    return true;
}

void PlayerExpListPopup::initList() {
    const GameResultTeamSet& side = gameResult_->getSide(GameUtils::isMyTeamHome(*gameResult_));
    Node* fielders = findNode(kFieldersTag);
    fillList(fielders, side.startings,
             [&](const PosPlayerId& starting) { return makeSlot(side, starting.playerId, starting.pos, fielders); });

    NodeList relievers;
    for (const int playerId : side.pitcherIds) {
        const std::shared_ptr<SimplePlayer> pitcher = side.findPlayer(playerId);
        if (!pitcher) continue;
        const std::string role = side.getPitcherRole(*pitcher);
        // RP has no single place and goes straight to the relievers; any role other than RP and SP
        // is aimed at the closer's container.
        Node* place = role == "RP" ? nullptr : findNode(role == "SP" ? kStarterTag : kCloserTag);
        // A starter who came on in relief would cover the one who started.
        if (place && place->getChildren().empty()) {
            place->addChild(makeSlot(side, playerId, role, place));
        } else if (Node* slot = makeSlot(side, playerId, role, findNode(kRelieversTag))) {
            relievers.push_back(slot);
        }
    }
    // Relievers are gathered first and laid out together, while the starter and closer are added
    // to their containers directly.
    setRows(findNode(kRelieversTag), relievers);
}

Node* PlayerExpListPopup::makeSlot(const GameResultTeamSet& side, int playerId, const std::string& pos, Node* parent) {
    const std::shared_ptr<SimplePlayer> player = side.findPlayer(playerId);
    const PlayerExp* exp = findPlayerExp(*gameResult_, playerId);
    // A player missing from the side or from the experience list gets no slot and must not be
    // counted, or pending_ would never reach zero.
    if (!player || !exp || !parent) return nullptr;
    ++pending_;
    const bool isMvp = gameResult_->winStatus == GameResult::WinStatus::WIN && playerId == gameResult_->momPlayerId;
    return PlayerExpSlot::create(*player, pos, *exp, isMvp, {this, &PlayerExpListPopup::onSlotFinished}, parent);
}

void PlayerExpListPopup::onSlotFinished() {
    // After an early finish the count runs on below zero: with three bars open it goes from 0 to
    // -1, -2 and -3, so this test does not hold again.
    if (--pending_ == 0) finish();
}

void PlayerExpListPopup::finish() {
    // Bars that are still filling must not call a second time.
    pending_ = 0;
    onFinished_();
}

}  // namespace dugout
