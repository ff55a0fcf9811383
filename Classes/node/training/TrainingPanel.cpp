/*
 * Spends a player's bonus points on five ratings and takes them back unless they are committed. A
 * slot adds the point straight to the player's training stats and publishes a message, on which
 * the panel redraws the number of points left. The panel holds a copy of the training stats from
 * its opening: the request is the difference from that copy, and undo writes the copy back.
 * Because onExit calls undo, the owner has to call commit before the panel leaves if the points
 * are to stay.
 */
#include "node/training/TrainingPanel.h"

#include <fmt/format.h>

#include "engine/input/MenuItem.h"
#include "engine/scene/Protocols.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/node/WidthRatioProtocol.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/NodeUtils.h"
#include "model/Clamped.h"
#include "model/GameConstant.h"
#include "model/TeamPlayer.h"
#include "node/WidgetSupport.h"
#include "popup/TutorialPopup.h"

namespace dugout {
namespace {

constexpr int kResetBtnTag = 20147;
constexpr int kUpgradeBtnTag = 20150;
constexpr int kTrStatSlotListTag = 20153;
constexpr int kProgressBarTag = 20154;
constexpr int kRemainBonusStatTag = 20155;
constexpr int kStatLabelTag = 20165;
constexpr int kTrStatLabelTag = 20166;
constexpr int kLowestStat = 30;
constexpr int kStatsPerPanel = 5;

// 3 gives "(+3)", 0 gives "(+0)" and -2 gives "(-2)"; a negative number brings its own sign.
std::string bonusText(int value) {
    return value < 0 ? fmt::format("({})", value) : fmt::format("(+{})", value);
}

void setLabel(Node* root, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(NodeUtils::findNodeByTag(root, tag))) label->setString(text);
}

void setEnabled(Node* root, int tag, bool enabled) {
    if (auto* item = dynamic_cast<MenuItem*>(NodeUtils::findNodeByTag(root, tag))) item->setEnabled(enabled);
}

}  // namespace

bool TrStatSlot::init(std::shared_ptr<TeamPlayer> player, int index) {
    player_ = std::move(player);
    index_ = index;
    // member() indexes the player's category stats without a check, so a bad index has to be
    // stopped here.
    if (!player_ || index_ < 0 || index_ >= kStatsPerPanel) return false;
    NodeContext ctx;
    ctx.putInt("isFielder", player_->isFielder());
    ctx.putInt("statIndex", index_);
    ctx.putIntAsStr("stat", getStat());
    ctx.putStr("trStat", bonusText(getTrStat()));
    ctx.putInt("statLabelTag", kStatLabelTag);
    ctx.putInt("trStatLabelTag", kTrStatLabelTag);
    ctx.putHandler("upBtnHandler", {this, &TrStatSlot::onUpBtnClick});
    ctx.putBool("upBtnEnabled", player_->getRemainBonusStat() != 0);
    ctx.putFloat("totalStatWidthRatio", getStatWidthRatio(getStat()));
    ctx.putInt("progressBarTag", kProgressBarTag);
    // The ratio without the bonuses: a rating of 70 that includes 10 is passed as 70 above and as
    // 60 here.
    ctx.putFloat("statWidthRatio", getStatWidthRatio(getStat() - getTrStat()));
    UIManager::sharedManager()->apply(this, "playerProfile_trStatSlot", &ctx);
    return true;
}

// Returns which field of Stats this slot stands for, not its value, so the same choice can be
// applied to base, training and instruction.
int Stats::*TrStatSlot::member() const {
    return player_->getCategoryStats()[index_].member;
}

int TrStatSlot::getStat() const {
    return clampedSum({player_->base.*member(), getTrStat()});
}

// The training and instruction parts belong to this rating, while upgradeStat is one number added
// to each rating alike.
int TrStatSlot::getTrStat() const {
    return clampedSum({player_->training.*member(), player_->instruction.*member(), player_->upgradeStat});
}

// If maxStat were 130, a value of 80 would give 50 / 100 = 0.5. A maxStat of 30 or less gives 0
// and avoids the division. The result is not clamped, so a value under 30 comes out negative.
float TrStatSlot::getStatWidthRatio(int value) {
    const int range = GameConstant::maxStat - kLowestStat;
    return range > 0 ? static_cast<float>(value - kLowestStat) / static_cast<float>(range) : 0.0F;
}

void TrStatSlot::onUpBtnClick() {
    // Checked at each tap, because the button's enabled state is set only in init and another slot
    // may have spent the last point since.
    if (player_->getRemainBonusStat() <= 0) return;
    player_->training.*member() += 1;
    showStat();
    // Published after the change, so that the panel reads the new remainder from the player.
    MsgManager::getInstance()->publish(Msg(MsgId::kTrainingPointSpent));
}

void TrStatSlot::showStat() {
    setLabel(this, kStatLabelTag, std::to_string(getStat()));
    setLabel(this, kTrStatLabelTag, bonusText(getTrStat()));
    if (auto* bar = dynamic_cast<WidthRatioProtocol*>(NodeUtils::findNodeByTag(this, kProgressBarTag))) {
        bar->setWidthRatio(getStatWidthRatio(getStat()));
    }
}

bool TrainingPanel::init(std::shared_ptr<TeamPlayer> player, Node* parent, Handlers handlers) {
    player_ = std::move(player);
    handlers_ = std::move(handlers);
    if (!player_) return false;
    // Copied before the slots exist, so it contains no point spent in this panel.
    saved_ = player_->training;

    NodeContext ctx;
    ctx.putIntAsStr("remainBonusStat", player_->getRemainBonusStat());
    ctx.putInt("trStatSlotListTag", kTrStatSlotListTag);
    ctx.putInt("remainBonusStatTag", kRemainBonusStatTag);
    ctx.putInt("resetBtnTag", kResetBtnTag);
    ctx.putInt("upgradeBtnTag", kUpgradeBtnTag);
    ctx.putHandler("resetBtnHandler", handlers_.reset);
    ctx.putHandler("upgradeBtnHandler", handlers_.upgrade);
    ctx.putHandler("okBtnHandler", {this, &TrainingPanel::onTrOkBtnClick});
    ctx.putHandler("cancelBtnHandler", {this, &TrainingPanel::onTrCancelBtnClick});
    ctx.putHandler("trHelpBtnHandler", &TutorialPopup::onHelpBtnClick);
    ctx.putBool("isFielder", player_->isFielder());
    UIManager::sharedManager()->apply(this, "playerProfile_trPanel", &ctx, parent);

    // The buttons exist only after apply, so their state is set here.
    setEnabled(this, kResetBtnTag, player_->isTrained());
    setEnabled(this, kUpgradeBtnTag, player_->isUpgradeEnabled());
    if (Node* grid = NodeUtils::findNodeByTag(this, kTrStatSlotListTag)) {
        NodeList slots;
        for (int i = 0; i < kStatsPerPanel; ++i) slots.push_back(TrStatSlot::create(player_, i));
        if (auto* layer = dynamic_cast<GridLayer*>(grid)) layer->addNodes(slots);
    }
    if (player_->isLvUp())
        MsgManager::getInstance()->publishDelayMsg(StrMsg(MsgId::kTutorialStep, "profile_tutorial3_start"));
    return true;
}

Stats TrainingPanel::getAdditions() const {
    Stats additions;
    // After undo or commit there is no copy to compare with, and the additions are all zero.
    if (!saved_) return additions;
    // Contact raised from 3 to 5 since the opening gives an addition of 2.
    for (const StatField& stat : kStatFields)
        additions.*stat.member = player_->training.*stat.member - saved_.value().*stat.member;
    return additions;
}

// Has to be built before commit, which drops the copy and would make the request carry zeros.
ApiRequest TrainingPanel::trainRequest(const ApiCallback& callback) const {
    const Stats add = getAdditions();
    return GameApi::trainPlayer(player_->playerId, add.contact, add.power, add.battingEye, add.speed, add.df,
                                add.control, add.movement, add.oslg, add.mt, add.stamina, callback);
}

void TrainingPanel::undo() {
    // Empties saved_ while restoring, so undo works once. Cancel calls it and onExit calls it
    // again; the second call must not write old stats over newer ones.
    if (saved_) player_->training = *std::exchange(saved_, std::nullopt);
}

void TrainingPanel::onEnter() {
    Node::onEnter();
    MsgManager::getInstance()->subscribe(MsgId::kTrainingPointSpent, this, &TrainingPanel::onMsg);
}

void TrainingPanel::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    undo();
    Node::onExit();
}

void TrainingPanel::onMsg(const Msg&) {
    setLabel(this, kRemainBonusStatTag, std::to_string(player_->getRemainBonusStat()));
}

void TrainingPanel::onTrOkBtnClick() {
    // The ok handler therefore runs only with at least one rating changed.
    if (getAdditions() == Stats{}) return onTrCancelBtnClick();
    handlers_.ok();
}

void TrainingPanel::onTrCancelBtnClick() {
    // Undone first, so the cancel handler sees the player as he was when the panel opened.
    undo();
    handlers_.cancel();
}

}  // namespace dugout
