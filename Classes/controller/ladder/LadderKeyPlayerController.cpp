/*
 * Runs the timed choice of a key player before a ladder game. init and setContext prepare the view
 * and the poller, onViewChanged makes a slot for the players on offer, and update counts down
 * frame by frame. A click or the end of the time both go to submit, which fixes the choice and
 * lets the poller call ask, and through it the virtual request. The answer leads to the loading
 * view while the game is played, or else to leaveGameWait. The status bar is disabled while this
 * screen is up.
 */
#include "controller/ladder/LadderKeyPlayerController.h"

#include <algorithm>

#include "api/GameApi.h"
#include "controller/ladder/LadderController.h"
#include "controller/main/MainLayerController.h"
#include "core/GameContext.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/LadderMatchInfo.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/Poller.h"
#include "node/StatusBar.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kCountDown1Tag = 20303;
constexpr int kCountDown2Tag = 20304;
constexpr int kNoTactic = 0;
constexpr int64_t kMsPerSecond = 1000;

const ControllerRegister<LadderKeyPlayerController> kRegister("LadderKeyPlayerController");

void enableStatusBar(bool enabled) {
    if (StatusBar* bar = StatusBar::sharedStatusBar()) bar->setEnabled(enabled);
}

}  // namespace

bool LadderKeyPlayerController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<LadderMatchInfo>("info");
    if (!info_) return false;
    setContext(ctx, info_->homeTeam->teamName, info_->homeTeam->badgeCode, info_->tacticTimeout);
    return true;
}

void LadderKeyPlayerController::setContext(NodeContext* ctx, const std::string& teamName, const std::string& badgeCode,
                                           int timeoutSeconds) {
    // A negative timeout counts as 0, which submits "no tactic" on the first frame.
    shownSeconds_ = std::max(timeoutSeconds, 0);
    deadline_ = 0;
    ctx->putStr("teamName", teamName);
    ctx->putStr("badgeCode", badgeCode);
    ctx->putIntAsStr("countDown", shownSeconds_);
    ctx->putInt("countDown1Tag", kCountDown1Tag);
    ctx->putInt("countDown2Tag", kCountDown2Tag);
    ctx->putInt("listTag", kListTag);
    // The poller must exist before the first update or click, since submit uses it without a test.
    poller_ = Poller::attach(this, {this, &LadderKeyPlayerController::ask}, {this, &LadderKeyPlayerController::giveUp});
    blockBack();
    scheduleUpdate();
}

void LadderKeyPlayerController::onViewChanged() {
    fillList(findNode(kListTag), info_->keyPlayers, [this](const KeyPlayerTactic& offer, int index) {
        // A player missing from the home roster gets no slot, but the others keep their numbers:
        // if the second of three offers is missing, the slots are still 1 and 3, as the server's
        // order of offers has them.
        const auto player = info_->homeRoster->getPlayer(offer.first);
        return player ? makeSlot(index + 1, *player, *offer.second) : nullptr;
    });
}

void LadderKeyPlayerController::onEnter() {
    ScreenController::onEnter();
    enableStatusBar(false);
}

void LadderKeyPlayerController::onExit() {
    enableStatusBar(true);
    ScreenController::onExit();
}

// The time to choose runs from the first frame that shows the choice: whatever came before it, the face-off of the
// starters or a slow build of this view, takes none of it.
void LadderKeyPlayerController::update(float) {
    // Once a choice is on its way the countdown stands still, so the time cannot run out over it.
    if (requestSent_) return;
    // Until this point shownSeconds_ holds the whole time allowed; from here on it is the last
    // value written to the labels.
    if (deadline_ == 0) deadline_ = GameContext::getInstance()->getTime() + shownSeconds_ * kMsPerSecond;
    const int64_t remaining = std::max<int64_t>(deadline_ - GameContext::getInstance()->getTime(), 0);
    // Division rounds down. With 20 seconds allowed, 19,984 ms left shows 19, and the last 999 ms
    // show 0 while a click still counts; the time is up only when no millisecond remains.
    const int64_t seconds = remaining / kMsPerSecond;
    // The labels are written only when the whole second changes, not on every frame.
    if (std::exchange(shownSeconds_, seconds) != seconds) {
        for (const int tag : {kCountDown1Tag, kCountDown2Tag}) setText(tag, std::to_string(seconds));
    }
    if (remaining == 0) submit(kNoTactic);
}

Node* LadderKeyPlayerController::makeSlot(int number, Player& player, const Tactic& tactic) {
    NodeContext ctx;
    // The tag doubles as the number of the tactic that onKeyPlayerClick submits. It starts at 1
    // because 0 means that no tactic was chosen.
    ctx.putInt("tag", number);
    ctx.putHandler("touchHandler", {this, &LadderKeyPlayerController::onKeyPlayerClick});
    ctx.putPtr("player", &player);
    ctx.putStr("title", tactic.title);
    int lineNo = 0;
    for (const std::string& line : KivUtils::getLines(tactic.descr))
        ctx.putStr(KivUtils::format("descr%d", ++lineNo), line);
    return UIManager::sharedManager()->getNode("ladderKeyPlayerSlot", &ctx);
}

void LadderKeyPlayerController::onKeyPlayerClick(Node* sender) {
    if (sender) submit(sender->getTag());
}

void LadderKeyPlayerController::submit(int tacticNo) {
    // The first caller wins: a second click finds the flag set and cannot change the choice, which
    // retries send again as it was.
    if (std::exchange(requestSent_, true)) return;
    chosenTactic_ = tacticNo;
    poller_->pollNow();
}

// A refusal stays one: the same choice would only hear it again, and every popup more brings quitting nearer.
void LadderKeyPlayerController::ask() {
    if (refused_) return giveUp();
    request();
}

void LadderKeyPlayerController::request() {
    GameApi::setLadderTactic(chosenTactic_, choiceCallback({this, &LadderKeyPlayerController::processTactic})).send();
}

ApiCallback LadderKeyPlayerController::choiceCallback(ApiCallback::Success onSuccess) {
    // The success handler is left empty here and filled in below. Returning false from the error
    // handler records the refusal without claiming it as dealt with.
    ApiCallback callback{this, nullptr, [this] {
                             refused_ = true;
                             return false;
                         }};
    callback.success = std::move(onSuccess);
    return callback;
}

void LadderKeyPlayerController::processTactic(const JSONNode& data) {
    if (data.getString("state") != "PLAYING") return LadderController::leaveGameWait(data);
    NodeContext ctx;
    // The loading view refuses to start without this record, from which it shows the two teams.
    ctx.putSmartPtr("info", info_);
    ctx.putInt("checkDelay", data["checkDelay"].asInt());
    GameContext::getInstance()->setGameTip(data["gameTip"].asString());
    showView("ladderGameLoading", &ctx);
}

// Should the way to the main screen fail as well, the status bar offers it again.
void LadderKeyPlayerController::giveUp() {
    enableStatusBar(true);
    MainLayerController::goToMain();
}

}  // namespace dugout
