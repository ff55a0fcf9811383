// What follows the last out: the line score, the result, the rewards and the achievements.

#include "core/GameContext.h"
#include "kiv/controller/KivController.h"
#include "kiv/popup/UIPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "model/live/ScoreBoard.h"
#include "node/StatusBar.h"
#include "popup/CompleteAchvPopup.h"
#include "popup/PlayerGetPopup.h"
#include "util/GameUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kUpScoreTag = 20259;
constexpr int kUpRecordTag = 20260;
constexpr int kDownScoreTag = 20261;
constexpr int kDownRecordTag = 20262;
constexpr int kResultTag = 20263;
constexpr int kApTag = 20264;
constexpr int kMvpTag = 20265;
constexpr int kScoreBoardTag = 20266;
// The same name starts and stops the timer, so both calls must use this constant.
constexpr const char* kRevealTimer = "reveal";

// A view between a game and its box score, which pays the rewards in sight of the status bar.
class AfterGameController : public KivController {
public:
    bool init(NodeContext* ctx) override {
        gameResult_ = copySharedPtr<GameResult>(*ctx, "gameResult");
        scoreBoard_ = copySharedPtr<ScoreBoard>(*ctx, "scoreBoard");
        // Subclasses dereference both pointers without a check and rely on this result.
        return gameResult_ && scoreBoard_;
    }

    void onMsg(const Msg& msg) override {
        KivController::onMsg(msg);
        // Arrives once showCompleteAchievement has subscribed to the message and the player closes
        // the popup.
        if (msg.id == MsgId::kAchievementPopupClosed) goToNextView();
    }

    void onExit() override {
        // Also removes the empty popup that showStatusBar put up, which would otherwise go on
        // catching touches.
        Popup::hideAll();
        if (StatusBar* bar = StatusBar::sharedStatusBar()) bar->slideUp();
        KivController::onExit();
    }

protected:
    // The empty popup keeps touches off the bar, which would lead out of the scene.
    static void showStatusBar() {
        Popup::create(false);
        if (StatusBar* bar = StatusBar::sharedStatusBar()) bar->slideDown();
    }

    static void updateStatusBar() { GameContext::getInstance()->updateTeamDelay(); }

    // The common last step of both flows. With no achievements it moves on at once; otherwise it
    // subscribes before opening the popup, so the closing message cannot be missed.
    void showCompleteAchievement() {
        if (gameResult_->completeAchvs.empty()) return goToNextView();
        listenTo({MsgId::kAchievementPopupClosed});
        CompleteAchvPopup::create(gameResult_->completeAchvs);
    }

    std::shared_ptr<GameResult> gameResult_;
    std::shared_ptr<ScoreBoard> scoreBoard_;

private:
    void goToNextView() {
        NodeContext ctx;
        // Passes the addresses of the members, which are valid only while this controller lives.
        ctx.putPtr("gameResult", &gameResult_);
        ctx.putPtr("scoreBoard", &scoreBoard_);
        showView("gameResultLayer", &ctx);
    }
};

// The long form, a chain of steps: score board, result, AP, item, new players, achievements, next
// view. Up to the item, a layout receives the following step as its "proceedCall", so the chain
// halts if a layout never calls it.
class GameFinishController : public AfterGameController {
public:
    bool init(NodeContext* ctx) override {
        // The base init has to come first, because the score board setup below dereferences both
        // pointers.
        if (!AfterGameController::init(ctx)) return false;
        sbAniDelay_ = ctx->getFloat("sbAniDelay");
        GameUtils::setContextForScoreBoard(ctx, *gameResult_, *scoreBoard_);
        ctx->putInt("scoreBoardTag", kScoreBoardTag);
        ctx->putInt("sbUpScoreTag", kUpScoreTag);
        ctx->putInt("sbUpRecordTag", kUpRecordTag);
        ctx->putInt("sbDownScoreTag", kDownScoreTag);
        ctx->putInt("sbDownRecordTag", kDownRecordTag);
        ctx->putInt("resultContainerTag", kResultTag);
        ctx->putInt("apContainerTag", kApTag);
        ctx->putInt("mvpContainerTag", kMvpTag);
        ctx->putCallFunc("proceedCall", {this, &GameFinishController::startScoreBoardAnimation});
        return true;
    }

    // The layout creates the cells filled in; they are hidden here so that the timer can uncover
    // them inning by inning.
    void onViewChanged() override {
        for (const int tag : {kUpScoreTag, kUpRecordTag, kDownScoreTag, kDownRecordTag}) setCellsVisible(tag, false);
    }

private:
    void setCellsVisible(int tag, bool visible) {
        if (Node* grid = findNode(tag)) NodeUtils::setChildrenVisible(grid, visible);
    }

    void startScoreBoardAnimation() {
        inningsShown_ = 0;
        schedule(kRevealTimer, sbAniDelay_, [this](float) { updateScoreBoard(); });
    }

    void updateScoreBoard() {
        for (const int tag : {kUpScoreTag, kDownScoreTag}) {
            const Node* grid = findNode(tag);
            // The check covers a game with more innings than the grid has cells: nothing more is
            // uncovered, but the count goes on.
            if (grid && inningsShown_ < grid->getChildrenCount()) grid->getChildren()[inningsShown_]->setVisible(true);
        }
        // The counter is an index before the increment and the number of innings shown after it.
        // The first tick uncovers cell 0, makes the counter 1 and asks about inning 2. After nine
        // innings it asks about the tenth, and if that was not played, the totals appear.
        if (scoreBoard_->isPlayed(++inningsShown_ + 1)) return;
        setCellsVisible(kUpRecordTag, true);
        setCellsVisible(kDownRecordTag, true);
        // Without this the timer would fire again and add the result view a second time.
        unschedule(kRevealTimer);
        showResult();
    }

    void showResult() {
        NodeContext ctx;
        GameUtils::setContextForGame(&ctx, *gameResult_);
        GameUtils::setContextForResult(&ctx, *gameResult_);
        ctx.putCallFunc("proceedCall", {this, &GameFinishController::showApReward});
        // An id of 0 means that no such player was named, so the result appears without the extra
        // part.
        if (gameResult_->winStatus == GameResult::WinStatus::WIN && gameResult_->momPlayerId != 0)
            setContextForMvp(ctx);
        addView(findNode(kResultTag), "gameFinish_result", &ctx);
    }

    void setContextForMvp(NodeContext& ctx) const {
        const bool home = gameResult_->isMomHome();
        const std::shared_ptr<SimplePlayer> mvp = gameResult_->getSide(home).findPlayer(gameResult_->momPlayerId);
        // The id may match no player on that side; then the layout learns that there is none, and
        // the other keys are left out.
        ctx.putInt("existMvp", mvp != nullptr);
        if (!mvp) return;
        const PlayerGameRecord record = gameResult_->getSide(home).getGameRecord(mvp->playerId);
        const bool batted = mvp->isFielder();
        ctx.putPtr("mvpPlayer", mvp.get());
        ctx.putStr("mvpName", mvp->name);
        ctx.putStr("mvpBadgeCode", gameResult_->getTeam(home).badgeCode);
        ctx.putStr("mvpTeamName", gameResult_->getTeam(home).teamName);
        ctx.putBool("bFielder", batted);
        // The three record fields change meaning with the role. A fielder with 3 batHit, 1 batHr
        // and 4 batRbi shows 3, 1, 4; for others the fields hold getIpStr(), pitR and pitK.
        ctx.putStr("record1", batted ? std::to_string(record.batHit) : record.getIpStr());
        ctx.putIntAsStr("record2", batted ? record.batHr : record.pitR);
        ctx.putIntAsStr("record3", batted ? record.batRbi : record.pitK);
    }

    const Reward& myReward() const {
        // A shared empty reward spares the callers a null check, and being static it keeps the
        // returned reference valid.
        static const Reward kNothing;
        const auto& reward =
            GameUtils::isMyTeamHome(*gameResult_) ? gameResult_->rewardForHome : gameResult_->rewardForAway;
        return reward ? *reward : kNothing;
    }

    void showApReward() {
        UIManager::sharedManager()->applyActions(findNode(kScoreBoardTag), "scoreBoardSlideUpAction");
        NodeContext ctx;
        ctx.putStr("ap", KivUtils::addCommas(myReward().ap));
        ctx.putCallFunc("showStatusBarCall", &showStatusBar);
        ctx.putCallFunc("updateStatusBarCall", &updateStatusBar);
        ctx.putCallFunc("proceedCall", {this, &GameFinishController::showItemReward});
        // Both layouts get the same calls, so the chain continues whether or not AP was earned. An
        // amount of 0 takes the "noAp" layout.
        addView(findNode(kApTag), myReward().ap < 1 ? "gameFinish_noAp" : "gameFinish_ap", &ctx);
    }

    void showItemReward() {
        // The early return also protects front() below, which must not be called on an empty list.
        // Only the first item is shown, however many there are.
        if (myReward().rewardItems.empty()) return showPlayerGet();
        NodeContext ctx;
        ctx.putStr("rewardImgPath", myReward().rewardItems.front()->imgPath);
        ctx.putCallFunc("proceedCall", {this, &GameFinishController::showPlayerGet});
        UIPopup::create("gameFinish_rewardItemPopup", &ctx, false);
    }

    void showPlayerGet() {
        Popup::hideTopMost();
        // Closing this popup leads to onPlayerGetClosed, which refreshes the status bar and then
        // moves on to the achievements.
        PlayerGetPopup::create(PlayerGetAppear::CHAMPION, myReward().playerGets,
                               {this, &GameFinishController::onPlayerGetClosed}, PlayerGetUpdateMode::NONE);
    }

    void onPlayerGetClosed() {
        updateStatusBar();
        showCompleteAchievement();
    }

    float sbAniDelay_ = 0;
    int inningsShown_ = 0;
};

// The short form: the layout's first call pays, and its second goes on.
class GameRewardController : public AfterGameController {
public:
    bool init(NodeContext* ctx) override {
        ctx->putCallFunc("proceedCall", {this, &GameRewardController::proceed});
        return AfterGameController::init(ctx);
    }

    void onEnter() override {
        AfterGameController::onEnter();
        // Here the bar slides down as soon as the view is entered, whereas the long form leaves
        // that moment to its AP layout.
        showStatusBar();
    }

private:
    void proceed() {
        // The exchange returns the old value and sets the flag in one go: the first call sees
        // false and falls through to the update, the second sees true and moves on.
        if (std::exchange(paid_, true)) return showCompleteAchievement();
        updateStatusBar();
    }

    bool paid_ = false;
};

const ControllerRegister<GameFinishController> kFinish("GameFinishController");
const ControllerRegister<GameRewardController> kReward("GameRewardController");

}  // namespace
}  // namespace dugout
