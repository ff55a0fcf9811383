/*
 * Fills the waiting panel from the "gameInfo" found in the context. init puts in the texts and
 * node tags before the view is built, and onViewChanged adds the two line-ups once their list
 * nodes can be found. From onEnter to onExit a popup is up and the auth refresh is held back. The
 * bar is moved from outside through a static method, which finds it by tag in the calling
 * controller's view.
 */
#include "controller/live/GameLoadingController.h"

#include <algorithm>

#include "core/GameContext.h"
#include "kiv/node/ClippingSprite.h"
#include "kiv/popup/Popup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/SimpleGameInfo.h"
#include "util/ListUtils.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kProgressBarTag = 20211;
constexpr int kHomePlayerListTag = 20212;
constexpr int kAwayPlayerListTag = 20213;
constexpr int kNameLength = 4;

const ControllerRegister<GameLoadingController> kRegister("GameLoadingController");

}  // namespace

bool GameLoadingController::init(NodeContext* ctx) {
    // onViewChanged reads gameInfo_ without a test, so a context that lacks it has to end the
    // set-up here.
    gameInfo_ = ctx->getSmartPtr<SimpleGameInfo>("gameInfo");
    if (!gameInfo_) return false;
    ctx->putStr("homeTeamName", gameInfo_->homeTeamName);
    ctx->putStr("homeBadgeCode", gameInfo_->homeBadgeCode);
    ctx->putStr("awayTeamName", gameInfo_->awayTeamName);
    ctx->putStr("awayBadgeCode", gameInfo_->awayBadgeCode);
    ctx->putInt("progressBarTag", kProgressBarTag);
    ctx->putInt("homePlayerListTag", kHomePlayerListTag);
    ctx->putInt("awayPlayerListTag", kAwayPlayerListTag);
    ctx->putStr("gameTip", GameContext::getInstance()->getGameTip());
    blockBack();
    return true;
}

void GameLoadingController::onViewChanged() {
    setRows(findNode(kHomePlayerListTag), makePlayerSlots(gameInfo_->homePlayers));
    setRows(findNode(kAwayPlayerListTag), makePlayerSlots(gameInfo_->awayPlayers));
}

void GameLoadingController::onEnter() {
    ScreenController::onEnter();
    Popup::create(false);
    GameContext::getInstance()->setPreventAuthRefresh(true);
}

void GameLoadingController::onExit() {
    Popup::hideAll();
    GameContext::getInstance()->setPreventAuthRefresh(false);
    ScreenController::onExit();
}

void GameLoadingController::updateProgressBar(KivController& owner, int loaded, int total) {
    auto* bar = owner.findNode<ClippingSprite>(kProgressBarTag);
    if (!bar) return;
    // With a total of 4, loaded 0 gives 1/4 and loaded 3 gives 4/4; loaded 4 is held at 4/4 by the
    // min. A total of zero shows a full bar instead of dividing by it.
    bar->setWidthRatio(total > 0 ? static_cast<float>(std::min(loaded + 1, total)) / static_cast<float>(total) : 1);
}

NodeList GameLoadingController::makePlayerSlots(const std::vector<std::shared_ptr<FirstPlayer>>& players) {
    int battingOrder = 0;
    // A pitcher takes no number and does not advance the count, wherever he stands in the list: P,
    // SS, CF become "P", "1", "2".
    return makeRows(players, [&](const std::shared_ptr<FirstPlayer>& player) {
        const bool isPitcher = player->pos == "P";
        NodeContext ctx;
        ctx.putStr("no", isPitcher ? "P" : std::to_string(++battingOrder));
        ctx.putStr("pos", isPitcher ? "SP" : player->pos);
        ctx.putStr("year", PlayerUtils::getYear(player->year, player->playerType, player->seasonCode));
        ctx.putStr("name", KivUtils::substr(player->name, 0, kNameLength));
        ctx.putInt("playerType", static_cast<int>(player->playerType));
        return UIManager::sharedManager()->getNode("qor.gameLoadingPlayerSlot", &ctx);
    });
}

}  // namespace dugout
