/*
 * Shows a player's experience bar, which moves in up to two steps: first by what the game gave,
 * then, for the MVP, by `momExp` on top. The layout's actions call back when a step is over, and
 * the callback decides whether the level-up view takes the bar's place. The tags given to the
 * layout are how those callbacks find its nodes again.
 */
#include "node/live/PlayerExpSlot.h"

#include "kiv/ui/UIManager.h"
#include "kiv/util/NodeUtils.h"
#include "model/Player.h"
#include "util/LayoutUtils.h"
#include "util/PlayerUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kLvLabelTag = 20313;
constexpr int kProgressBarTag = 20314;
constexpr int kProgressBarContainerTag = 20315;

}  // namespace

PlayerExpSlot* PlayerExpSlot::create(const Player& player, const std::string& pos, const PlayerExp& exp, bool isMvp,
                                     CallFunc onFinished, Node* parent) {
    auto* slot = construct<PlayerExpSlot>(exp, isMvp);
    NodeContext ctx;
    ctx.putInt("lvLabelTag", kLvLabelTag);
    ctx.putInt("progressBarTag", kProgressBarTag);
    ctx.putInt("progressBarContainerTag", kProgressBarContainerTag);
    ctx.putCallFunc("finishedCall", std::move(onFinished));
    ctx.putPtr("player", &player);
    ctx.putStr("pos", pos);
    ctx.putStr("name", PlayerUtils::getFullName(player));
    ctx.putIntAsStr("lv", exp.lv);
    ctx.putInt("isMvp", isMvp);
    ctx.putInt("isLvUp", exp.lvUp);
    ctx.putFloat("fromExp", slot->barAfter(0));
    // A level-up known beforehand gets `setLvUp` as its callback and no "toExp", so neither the
    // check of the total nor the MVP step follows from here.
    if (exp.lvUp) {
        ctx.putCallFunc("lvUpCall", {slot, &PlayerExpSlot::setLvUp});
    } else {
        ctx.putFloat("toExp", slot->barAfter(exp.gameExp));
        ctx.putCallFunc("progressBarFinished", {slot, &PlayerExpSlot::onProgressBarFinished});
    }
    UIManager::sharedManager()->apply(slot, "playerExpSlot", &ctx, parent);
    return slot;
}

float PlayerExpSlot::barAfter(int gain) const {
    // With `exp` 30, a gain of 20 and `nextExp` 200 the bar stands at 0.25. A player who cannot
    // grow gets a full bar, which also keeps a `nextExp` of 0 out of the division.
    return canGrow() ? static_cast<float>(exp_.exp + gain) / static_cast<float>(exp_.nextExp) : 1;
}

void PlayerExpSlot::onProgressBarFinished() {
    if (!canGrow()) return;
    // With `exp` 150 and `nextExp` 200, a `gameExp` of 50 reaches the level here and the MVP step
    // is skipped. A `gameExp` of 30 leaves the bar at 0.9, and an MVP with `momExp` 20 then fills
    // it and levels up in the next callback.
    if (exp_.exp + exp_.gameExp >= exp_.nextExp) return setLvUp();
    if (!isMvp_) return;
    NodeContext ctx;
    ctx.putFloat("mvpExp", barAfter(exp_.gameExp + exp_.momExp));
    ctx.putCallFunc("mvpProgressBarFinished", {this, &PlayerExpSlot::onMvpProgressBarFinished});
    UIManager::sharedManager()->applyActions(NodeUtils::findNode(this, kProgressBarTag), "qorLive.action_playerExpMvp",
                                             &ctx);
}

void PlayerExpSlot::onMvpProgressBarFinished() {
    if (exp_.exp + exp_.gameExp + exp_.momExp >= exp_.nextExp) setLvUp();
}

void PlayerExpSlot::setLvUp() {
    setLabelText(this, kLvLabelTag, std::to_string(exp_.lv + 1));
    setView(NodeUtils::findNode(this, kProgressBarContainerTag), "qorLive.playerExpSlot_lvUp");
}

}  // namespace dugout
