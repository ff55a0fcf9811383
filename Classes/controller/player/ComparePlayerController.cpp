/*
 * Puts the records and stat graphs of two players next to each other and can swap the two in the
 * line-up. `init` looks both up in the roster, hands them to the view and offers the change button
 * when `isChangeable` allows it; `onViewChanged` then fills the tagged containers. `getExchange`
 * decides who goes out and who comes in, for that test as well as for the click. The change is
 * made in the shared roster object, which is then passed on to `PlayerChangeController`.
 */
#include "controller/player/ComparePlayerController.h"

#include <fmt/format.h>

#include "controller/team/LineupEditing.h"
#include "controller/team/PlayerChangeController.h"
#include "model/TeamRoster.h"
#include "model/player/PlayerFilter.h"
#include "model/player/SeasonRecords.h"
#include "node/StatGraph.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kRecord1ContainerTag = 20182;
constexpr int kRecord2ContainerTag = 20183;
constexpr int kStatGraph1Tag = 20184;
constexpr int kStatGraph2Tag = 20185;
constexpr int kEffect1ContainerTag = 20186;
constexpr int kEffect2ContainerTag = 20187;

const ControllerRegister<ComparePlayerController> kRegister("ComparePlayerController");

// The figures set side by side, a few of each page of the list.
constexpr const char* kFielderKeys[] = {"batG",   "batAvg", "batObp", "batSlg", "batHr", "batRbi",
                                        "batHit", "batSb",  "batSo",  "batE",   "batOps"};
// Must stay as long as `kFielderKeys`, eleven keys each: `showRecords` picks between the two as
// fixed-size spans, and spans of different lengths have no common type.
constexpr const char* kPitcherKeys[] = {"pitG", "pitEra", "pitIp", "pitR",  "pitW",   "pitL",
                                        "pitH", "pitS",   "pitK",  "pitHr", "pitWhip"};

// The key must be among the category's columns, since the search result is dereferenced without a
// test for the end.
const RecordColumn& columnOf(PlayerCategory category, std::string_view key) {
    const auto columns = getRecordColumns(category);
    return *std::find_if(columns.begin(), columns.end(), [&](const RecordColumn& column) { return column.key == key; });
}

}  // namespace

bool ComparePlayerController::init(NodeContext* ctx) {
    if (!KivController::init(ctx)) return false;
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    filter_ = ctx->getSmartPtr<PlayerFilter>("filter");
    category_ = static_cast<PlayerCategory>(ctx->getInt("playerCategory"));
    const auto* first = ctx->getPtr<const Player>("player1");
    const auto* second = ctx->getPtr<const Player>("player2");
    if (!roster_ || !filter_ || !first || !second) return false;
    // Looked up again by id, so that both pointers lead to this roster's own objects and not to
    // whatever the caller passed. They own nothing.
    player1_ = roster_->getPlayer(first->playerId).get();
    player2_ = roster_->getPlayer(second->playerId).get();
    if (!player1_ || !player2_) return false;

    // Replaces the caller's pointers under the same keys, so the view works with the objects that
    // `onMsg` compares by address.
    ctx->putPtr("player1", player1_);
    ctx->putPtr("player2", player2_);
    ctx->putInt("record1ContainerTag", kRecord1ContainerTag);
    ctx->putInt("record2ContainerTag", kRecord2ContainerTag);
    ctx->putInt("statGraph1Tag", kStatGraph1Tag);
    ctx->putInt("statGraph2Tag", kStatGraph2Tag);
    ctx->putBool("bFielder", player1_->isFielder());
    ctx->putInt("isFielder", player1_->isFielder());
    ctx->putInt("effect1ContainerTag", kEffect1ContainerTag);
    ctx->putInt("effect2ContainerTag", kEffect2ContainerTag);

    // The line-up is saved on the change screen; only the status bar's ways out pass this guard.
    LineupGuard::attach(this, roster_, {this, &ComparePlayerController::onSaved});
    putBtnHandler("mbBackBtn", &ComparePlayerController::onBackBtnClick);
    putBtnHandler("mbChangeBtn", &ComparePlayerController::onChangeBtnClick);
    // Comes after the players, roster and category are set, because `isChangeable` reads all of
    // them.
    if (isChangeable()) useRightButton("changeBtn");
    listenTo({MsgId::kCardFlipStarted, MsgId::kCardFlipFinished});
    return true;
}

void ComparePlayerController::onViewChanged() {
    showRecords(kRecord1ContainerTag, *player1_);
    showRecords(kRecord2ContainerTag, *player2_);
    // The first element names `std::pair` so that the type of the list can be deduced; the second
    // pair of braces then follows it.
    for (const auto& [tag, player] : {std::pair{kStatGraph1Tag, player1_}, {kStatGraph2Tag, player2_}}) {
        if (auto* graph = findNode<StatGraph>(tag)) graph->setStats(*player, StatType::NATIVE);
    }
}

// Hides a player's effect container while his card flips and shows it again when the flip ends. A
// message whose pointer is not `player1_` counts as the second player's.
void ComparePlayerController::onMsg(const Msg& msg) {
    ScreenController::onMsg(msg);
    if (msg.id != MsgId::kCardFlipStarted && msg.id != MsgId::kCardFlipFinished) return;
    const int tag = msg.pointer<const Player>() == player1_ ? kEffect1ContainerTag : kEffect2ContainerTag;
    setNodeVisible(tag, msg.id == MsgId::kCardFlipFinished);
}

void ComparePlayerController::showRecords(int containerTag, const TeamPlayer& player) {
    const PlayerRecord* record = getPlayerRecord(*roster_, getLocalRecordType(), player.playerId);
    NodeContext ctx;
    // The first player chooses keys, columns and template for both sides, so the figures line up
    // row by row.
    for (const char* key : player1_->isFielder() ? std::span(kFielderKeys) : std::span(kPitcherKeys)) {
        ctx.putStr(key, columnOf(player1_->playerCategory, key).format(record));
    }
    fillContainer(findNode(containerTag),
                  player1_->isFielder() ? "comparePlayer_fielderRecord" : "comparePlayer_pitcherRecord", &ctx);
}

// When both are in the first team, the first player counts as the starter and the second as the
// candidate. Empty when neither is in it.
std::optional<ComparePlayerController::Exchange> ComparePlayerController::getExchange() const {
    const auto isFirst = [&](const TeamPlayer* player) {
        return category_ == PlayerCategory::PITCHER ? roster_->isFirstPitcher(player->playerId)
                                                    : roster_->isFirstFielder(player->playerId);
    };
    if (isFirst(player1_)) return Exchange{player1_, player2_};
    if (isFirst(player2_)) return Exchange{player2_, player1_};
    return std::nullopt;
}

bool ComparePlayerController::isChangeable() const {
    const auto exchange = getExchange();
    if (!exchange) return false;
    const int out = exchange->starter->playerId;
    const int in = exchange->candidate->playerId;
    if (category_ == PlayerCategory::PITCHER) return roster_->isSubstitutablePitcher(out, in, true);
    // Two first-team fielders may always trade places; the substitution test is for a candidate
    // from outside the first team.
    return roster_->isFirstFielder(in) || roster_->isSubstitutableFielder(out, in, true);
}

void ComparePlayerController::onBackBtnClick() {
    PlayerChangeController::show(category_, roster_, filter_, player1_, player2_);
}

void ComparePlayerController::onChangeBtnClick() {
    const auto exchange = getExchange();
    if (!exchange) return;
    // Tested before the roster is touched, so a refused change leaves the line-up as it was.
    if (!checkSeasonPlayerLimit(*roster_, *exchange->starter, *exchange->candidate)) return showSeasonPlayerLimit();
    const int out = exchange->starter->playerId;
    const int in = exchange->candidate->playerId;
    const bool changed = category_ == PlayerCategory::PITCHER ? roster_->substitutePitcher(out, in)
                                                              : roster_->substituteFielder(out, in);
    // If the roster turns the substitution down, the screen stays open. After a change the two
    // players are not passed along, unlike on the way back.
    if (changed) PlayerChangeController::show(category_, roster_, filter_);
}

// The status bar left the screen with the line-up saved; the next screen takes the new roster from the game.
void ComparePlayerController::onSaved(std::shared_ptr<TeamRoster> roster) {
    roster_ = std::move(roster);
}

}  // namespace dugout
