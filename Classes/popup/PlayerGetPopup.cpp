/*
 * Shows each acquired player in two stages, an entrance and then a result card, and loops through
 * showNext until the list ends. index_ marks the player on show, and whatever reads current()
 * relies on it moving only in showNext. Along the way the AP of the current team is adjusted by
 * refunds as the update mode demands, and a changed lock is sent to the server before the next
 * player comes.
 */
#include "popup/PlayerGetPopup.h"

#include <algorithm>

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/util/KivUtils.h"
#include "model/GameConstant.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamPlayer.h"
#include "popup/PopupParts.h"

namespace dugout {
namespace {

constexpr int kOkBtnTag = 20316;

bool isPresentable(const std::shared_ptr<PlayerGet>& get) {
    return get && (get->typeCode == "NEW" || get->typeCode == "UPGRADE" || get->typeCode == "REFUND");
}

int refundOf(const PlayerGet& get) {
    return get.type == PlayerGet::Type::REFUND ? get.refundAp : 0;
}

int& teamAp() {
    // A reference, so callers change the AP of the current team itself; a current team must exist.
    return GameContext::getInstance()->getTeam()->ap;
}

const char* appearanceOf(PlayerGetAppear appear, const Player& player) {
    if (appear == PlayerGetAppear::SIMPLE) return "qor.playerGetPopup_appear_simple";
    if (appear == PlayerGetAppear::CHAMPION) return "qor.playerGetPopup_appear_champ";
    // Only SPECIAL gets this far. Monsters are tested ahead of the split into normal and special.
    if (player.playerType == PlayerType::MONSTER) return "qor.playerGetPopup_appear_monster";
    return player.isNormalType() ? "qor.playerGetPopup_appear_normal" : "qor.playerGetPopup_appear_special";
}

}  // namespace

PlayerGetPopup* PlayerGetPopup::create(PlayerGetAppear appear, PlayerGets gets, CallFunc onFinished,
                                       PlayerGetUpdateMode updateMode, PlayerGetPopupDelegate* delegate) {
    // Null entries go as well, so the rest of the class may dereference each one unchecked.
    std::erase_if(gets, std::not_fn(isPresentable));
    if (!gets.empty())
        return make<PlayerGetPopup>(appear, std::move(gets), std::move(onFinished), updateMode, delegate);
    onFinished();
    return nullptr;
}

PlayerGetPopup* PlayerGetPopup::create(PlayerGetAppear appear, std::shared_ptr<PlayerGet> get, CallFunc onFinished,
                                       PlayerGetUpdateMode updateMode, PlayerGetPopupDelegate* delegate) {
    return create(appear, PlayerGets{std::move(get)}, std::move(onFinished), updateMode, delegate);
}

bool PlayerGetPopup::init(PlayerGetAppear appear, PlayerGets gets, CallFunc onFinished, PlayerGetUpdateMode updateMode,
                          PlayerGetPopupDelegate* delegate) {
    if (!Popup::init(true)) return false;
    appear_ = appear;
    gets_ = std::move(gets);
    onFinished_ = std::move(onFinished);
    updateMode_ = updateMode;
    delegate_ = delegate;
    if (updateMode_ == PlayerGetUpdateMode::REVEAL) holdBackRefunds();
    showAppearance();
    return true;
}

void PlayerGetPopup::holdBackRefunds() {
    savedAp_ = teamAp();
    // The floor is 0. With AP 1000 and refunds of 300 and 200 the team has 500 at first, 800 after
    // the first card and 1000 after the last.
    for (const auto& get : gets_) teamAp() = std::max(teamAp() - refundOf(*get), 0);
}

void PlayerGetPopup::showAppearance() {
    NodeContext ctx;
    ctx.putPtr("player", current().player.get());
    putFinishedCall(ctx, {this, &PlayerGetPopup::showResult});
    removeContents();
    applyLayout(appearanceOf(appear_, *current().player), &ctx);
}

void PlayerGetPopup::showResult() {
    const PlayerGet& get = current();
    NodeContext ctx;
    ctx.putInt("okBtnTag", kOkBtnTag);
    ctx.putHandler("okBtnHandler", {this, &PlayerGetPopup::onOkBtnClick});
    ctx.putHandler("lockBtnHandler", {this, &PlayerGetPopup::onLockBtnClick});
    ctx.putPtr("player", get.player.get());

    const char* layout = nullptr;
    if (get.type == PlayerGet::Type::NEW) {
        lockShown_ = get.wish;
        layout = get.wish ? "qor.playerGetPopup_result_wish" : "qor.playerGetPopup_result_new";
    } else if (get.type == PlayerGet::Type::UPGRADE) {
        lockShown_ = get.newPlayer->lock;
        layout = "qor.playerGetPopup_result_upgrade";
        ctx.putPtr("oldPlayer", get.oldPlayer.get());
        ctx.putPtr("addPlayer", get.player.get());
        ctx.putPtr("newPlayer", get.newPlayer.get());
        ctx.putIntAsStr("upgradeCnt", get.newPlayer->upgradeCnt);
        ctx.putIntAsStr("upgradeStat", Player::getUpgradeStat(get.newPlayer->playerType));
    } else {
        lockShown_ = false;
        layout = "qor.playerGetPopup_result_refund";
        ctx.putStr("ap", KivUtils::addCommas(get.refundAp));
        // A refund leaves no lock to choose, so this card may also move on through its finished
        // call, without the OK handler.
        putFinishedCall(ctx, {this, &PlayerGetPopup::showNext});
    }
    // Starting out equal means that OK without a change sends no request; toggling twice comes to
    // the same.
    lockChosen_ = lockShown_;
    ctx.putBool("lockBtnSelected", lockShown_);
    removeContents();
    applyLayout(layout, &ctx);
}

void PlayerGetPopup::onLockBtnClick(Node* sender) {
    if (const auto* toggle = dynamic_cast<ToggleButton*>(sender)) lockChosen_ = toggle->isOn();
}

void PlayerGetPopup::onBackBtnClick(Node* /*sender*/) {
    if (showsNode(this, kOkBtnTag)) onOkBtnClick();
}

void PlayerGetPopup::onOkBtnClick() {
    if (lockChosen_ == lockShown_) return showNext();
    // A refused lock keeps the result card, so that OK may ask again.
    GameApi::lockPlayer(current().player->playerId, lockChosen_, {this, &PlayerGetPopup::processLock}).send();
}

void PlayerGetPopup::processLock() {
    // The delegate is told first, as showNext may move index_ and current() would then be another
    // player.
    if (delegate_) delegate_->playerLockChanged(current().player->playerId, lockChosen_);
    showNext();
}

void PlayerGetPopup::showNext() {
    const bool isLast = index_ + 1 == gets_.size();
    // Done before the index moves, since the refund belongs to the player just shown.
    if (updateMode_ == PlayerGetUpdateMode::ADD) teamAp() += refundOf(current());
    if (updateMode_ == PlayerGetUpdateMode::REVEAL) {
        // The cap matters where the floor at 0 cut something off: with AP 100 and a first refund
        // of 300, adding it back would give 300, so it is held to 100. The last card restores the
        // saved amount exactly.
        teamAp() = isLast ? savedAp_ : std::min(teamAp() + refundOf(current()), savedAp_);
    }
    if (isLast) {
        hide();
        onFinished_();
    } else {
        ++index_;
        showAppearance();
    }
}

}  // namespace dugout
