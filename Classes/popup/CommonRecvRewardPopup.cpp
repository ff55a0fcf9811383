/*
 * Runs a receipt as a chain of callbacks: OK leads to the badges, then the players, then the gift
 * boxes, then finish, and each step starts the next when its presentation ends. The two indexes
 * remember how far the badges and boxes have come. A gift box opens another receipt of this class
 * one level deeper, which returns to the box loop of its parent. Only the receipt at depth 1
 * commits the team and the roster.
 */
#include "popup/CommonRecvRewardPopup.h"

#include "core/GameContext.h"
#include "kiv/popup/UIPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Clamped.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "node/StatusBar.h"
#include "popup/PlayerGetPopup.h"
#include "popup/PopupParts.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListContainerTag = 20307;
constexpr int kOkBtnTag = 20308;

Node* makeLine(const char* layout, const char* key, std::string value) {
    NodeContext ctx;
    ctx.putStr(key, std::move(value));
    return UIManager::sharedManager()->getNode(layout, &ctx);
}

}  // namespace

CommonRecvRewardPopup* CommonRecvRewardPopup::create(std::string type, std::shared_ptr<Team> team,
                                                     std::shared_ptr<TeamRoster> roster, std::shared_ptr<Reward> reward,
                                                     CallFunc onFinished, int depth) {
    if (reward)
        return make<CommonRecvRewardPopup>(std::move(type), std::move(team), std::move(roster), std::move(reward),
                                           std::move(onFinished), depth);
    // A gift box without a reward arrives here at depth 2 or more, so it commits nothing and the
    // parent goes straight on to its next box.
    if (depth == 1) commit(std::move(team), std::move(roster));
    onFinished();
    return nullptr;
}

bool CommonRecvRewardPopup::init(std::string type, std::shared_ptr<Team> team, std::shared_ptr<TeamRoster> roster,
                                 std::shared_ptr<Reward> reward, CallFunc onFinished, int depth) {
    if (!Popup::init(true)) return false;
    type_ = std::move(type);
    team_ = std::move(team);
    roster_ = std::move(roster);
    reward_ = std::move(reward);
    onFinished_ = std::move(onFinished);
    depth_ = depth;

    NodeContext ctx;
    ctx.putStr("type", type_);
    ctx.putInt("listContainerTag", kListContainerTag);
    ctx.putInt("okBtnTag", kOkBtnTag);
    ctx.putHandler("okBtnHandler", {this, &CommonRecvRewardPopup::onOkBtnClick});
    applyLayout("commonRecvRewardPopup", &ctx);
    setRows(findNode(kListContainerTag), makeLines());
    return true;
}

NodeList CommonRecvRewardPopup::makeLines() const {
    NodeList lines = makeRows(KivUtils::getLines(reward_->content), [](const std::string& line) {
        return makeLine("commonRecvRewardPopup_text", "name", line);
    });
    // A sum of 0 or less gets no line.
    if (reward_->cash > 0) {
        lines.push_back(makeLine("commonRecvRewardPopup_cash", "cash", KivUtils::addCommas(reward_->cash)));
    }
    if (reward_->ap > 0) lines.push_back(makeLine("commonRecvRewardPopup_ap", "ap", KivUtils::addCommas(reward_->ap)));
    return lines;
}

void CommonRecvRewardPopup::onBackBtnClick(Node* /*sender*/) {
    // Back counts as OK, but while the button is absent or hidden it does nothing.
    if (showsNode(this, kOkBtnTag)) onOkBtnClick();
}

void CommonRecvRewardPopup::onOkBtnClick() {
    // Ahead of the commit, so that the status bar shows the gain now.
    const auto team = GameContext::getInstance()->getTeam();
    if (team && (reward_->ap > 0 || reward_->cash > 0)) {
        team->ap = clampedSum({team->ap, reward_->ap});
        team->cash = clampedSum({team->cash, reward_->cash});
    }
    setVisible(false);
    showNextBadge();
}

void CommonRecvRewardPopup::showNextBadge() {
    // With two badges this runs three times: index 0 shows the first, 1 the second, and 2 equals
    // the size and moves on to the players.
    if (badgeIndex_ == reward_->badgeCodes.size()) return showPlayers();
    NodeContext ctx;
    ctx.putStr("badgeCode", reward_->badgeCodes[badgeIndex_++]);
    present("commonRecvRewardPopup_badge", ctx, {this, &CommonRecvRewardPopup::showNextBadge});
}

void CommonRecvRewardPopup::showPlayers() {
    // With no players to present, showNextGiftBox is called at once. The mode is ADD, so each
    // refund is added to the current team's AP as its card is done.
    PlayerGetPopup::create(type_ == "LEAGUE" ? PlayerGetAppear::CHAMPION : PlayerGetAppear::SIMPLE, reward_->playerGets,
                           {this, &CommonRecvRewardPopup::showNextGiftBox}, PlayerGetUpdateMode::ADD);
}

void CommonRecvRewardPopup::showNextGiftBox() {
    if (giftBoxIndex_ == reward_->giftBoxes.size()) return finish();
    // The index moves on before the box opens, so the return from the nested receipt finds the
    // next box.
    const auto box = reward_->giftBoxes[giftBoxIndex_++];
    NodeContext ctx;
    ctx.putStr("imgPath", box->imgPath);
    const auto open = [this, box] {
        create(type_, team_, roster_, box->reward, {this, &CommonRecvRewardPopup::showNextGiftBox}, depth_ + 1);
    };
    present("commonRecvRewardPopup_giftBox", ctx, {this, open});
}

// The presentation is closed by identity: an error popup may have opened above it meanwhile.
void CommonRecvRewardPopup::present(const std::string& layout, NodeContext& ctx, CallFunc next) {
    const auto close = [this, next = std::move(next)] {
        // Hides before calling on, as next may store a new popup in presentation_, which a later
        // hide would close instead.
        if (presentation_) presentation_->hide();
        next();
    };
    putFinishedCall(ctx, {this, close});
    presentation_ = UIPopup::create(layout, &ctx);
}

void CommonRecvRewardPopup::finish() {
    // The commit comes before the callback, so that the caller already finds the new team and
    // roster current.
    if (depth_ == 1) commit(team_, roster_);
    hide();
    onFinished_();
}

void CommonRecvRewardPopup::commit(std::shared_ptr<Team> team, std::shared_ptr<TeamRoster> roster) {
    GameContext* game = GameContext::getInstance();
    if (team) game->updateTeam(std::move(team));
    if (roster) StatusBar::storeRoster(std::move(roster));
}

}  // namespace dugout
