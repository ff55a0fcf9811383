/*
 * Replays a finished game from its text log. startLive clears the state and runNext schedules
 * processLive, which executes commands until one ends the step, then books the counted runs, hits,
 * errors and walks on the score board. In highlight mode commands also queue animation names;
 * these are played before more of the log is read, and each view calls processLive again when it
 * finishes. The end of the log leads through the game-over view and the achievements to the box
 * score.
 */
#include "controller/live/LiveController.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/GameContext.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Protocols.h"
#include "kiv/popup/Popup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/AssertionBox.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/BatterResult.h"
#include "model/live/GameResult.h"
#include "model/live/ScoreBoard.h"
#include "node/StatusBar.h"
#include "node/live/ReplayTextList.h"
#include "popup/CompleteAchvPopup.h"
#include "util/GameUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

const ControllerRegister<LiveController> kRegister("LiveController");

constexpr int kMaxBalls = 4;
constexpr int kMaxStrikes = 3;
constexpr int kMaxOuts = 3;
constexpr const char* kTotals = "RHEB";

// "1" to "3"; 0 for anything else.
int baseOf(const std::string& arg) {
    // "2" gives 2, while "4", "0" and an empty argument give 0. Callers take 0 as no base to mark
    // and test for home, "4", themselves.
    return arg.size() == 1 && arg[0] >= '1' && arg[0] <= '3' ? arg[0] - '0' : 0;
}

bool isShownArg(const std::string& arg) {
    return arg == "T" || arg == "F";
}

// Under `prefix` + "Pos", "Record", "Era", "K" and "Bb"; the record is wins and losses for a starter.
void putPitcherRecord(NodeContext& ctx, const std::string& prefix, const GameResultTeamSet& side,
                      const SimplePlayer& pitcher) {
    // For a pitcher who is not a starter the pair is holds and saves: 12 holds and 3 saves read
    // "12 - 3". With the prefix "homePit" the keys become "homePitPos", "homePitEra" and so on.
    const PlayerSeasonRecord record = side.getSeasonRecord(pitcher.playerId);
    const bool starter = pitcher.pitPos == PitPos::SP;
    ctx.putInt(prefix + "Pos", static_cast<int>(pitcher.pitPos));
    ctx.putFormatStr(prefix + "Record", "%d - %d", starter ? record.pitW : record.pitH,
                     starter ? record.pitL : record.pitS);
    ctx.putFormatStr(prefix + "Era", "%.2f", record.pitEra);
    ctx.putIntAsStr(prefix + "K", record.pitK);
    ctx.putIntAsStr(prefix + "Bb", record.pitBb);
}

}  // namespace

bool LiveController::init(NodeContext* ctx) {
    gameResult_ = copySharedPtr<GameResult>(*ctx, "gameResult");
    if (!gameResult_) return false;
    scoreBoard_ = std::make_shared<ScoreBoard>();
    liveDelay_ = std::max(ctx->getFloat("liveDelay"), 0.f);
    contactSound_ = ctx->getStr("contactSound");
    goodContactSound_ = ctx->getStr("goodContactSound");
    // The first pitcher listed is taken as the starter. A side without pitchers, or with an
    // unknown id, leaves a null pointer, which the later readers test for.
    for (const bool home : {true, false}) {
        const GameResultTeamSet& side = gameResult_->getSide(home);
        (home ? homePitcher_ : awayPitcher_) = side.pitcherIds.empty() ? nullptr : side.findPlayer(side.pitcherIds[0]);
    }

    GameUtils::setContextForGame(ctx, *gameResult_);
    ctx->putInt("scoreBoardTag", kScoreBoardTag);
    // The visitors bat in the top half, so "sbUp" cells are the away row. Tags run on from the
    // first inning: "sbUp3" is kAwayInningTag + 2.
    for (int inning = 1; inning <= ScoreBoard::kMaxInnings; ++inning) {
        ctx->putInt(fmt::format("sbUp{}", inning), kAwayInningTag + inning - 1);
        ctx->putInt(fmt::format("sbDown{}", inning), kHomeInningTag + inning - 1);
    }
    // The letters stand in the order of the tag offsets 0 to 3, which updateScoreBoard fills with
    // runs, hits, errors and walks. A change to one order needs the same change in the other.
    for (int i = 0; i < 4; ++i) {
        ctx->putInt(fmt::format("sbUp{}", kTotals[i]), kAwayTotalTag + i);
        ctx->putInt(fmt::format("sbDown{}", kTotals[i]), kHomeTotalTag + i);
    }
    ctx->putInt("liveTypeMenuTag", kLiveTypeMenuTag);
    ctx->putInt("liveMenuTag", kLiveMenuTag);
    ctx->putHandler("scoreBtnHandler", {this, [this] { onTypeBtnClick(false); }});
    ctx->putHandler("highlightBtnHandler", {this, [this] { onTypeBtnClick(true); }});
    ctx->putHandler("stopBtnHandler", {this, [this] { requestStop(); }});
    ctx->putHandler("replayBtnHandler", {this, &LiveController::onReplayBtnClick});
    ctx->putHandler("debugBtnHandler", {this, &LiveController::onDebugBtnClick});
    ctx->putHandler("pauseBtnHandler", MenuHandler([](Node*) { Director::sharedDirector()->pause(); }));
    ctx->putHandler("resumeBtnHandler", MenuHandler([](Node*) { Director::sharedDirector()->resume(); }));
    ctx->putInt("resultLayerTag", kResultLayerTag);
    ctx->putInt("contentTag", kContentTag);
    ctx->putInt("rewardLayerTag", kRewardLayerTag);
    ctx->putInt("ballCountLayerTag", kBallCountLayerTag);
    ctx->putInt("debugLayerTag", kDebugLayerTag);
    listenTo({MsgId::kAchievementPopupClosed});
    return true;
}

void LiveController::onViewChanged() {
    if (Node* board = findNode(kScoreBoardTag)) {
        // The inning cells stay hidden until the replay reaches them; updateScoreBoard shows a
        // cell when it writes its number.
        for (int inning = 0; inning < ScoreBoard::kMaxInnings; ++inning) {
            for (const int tag : {kAwayInningTag + inning, kHomeInningTag + inning}) {
                if (Node* cell = NodeUtils::findNode(board, tag)) cell->setVisible(false);
            }
        }
    }
    if (Node* menu = findNode(kLiveMenuTag)) menu->setVisible(false);
    updatePitcherVs();
}

// A pause must not outlast the viewer.
void LiveController::onExit() {
    Director::sharedDirector()->resume();
    KivController::onExit();
}

void LiveController::onMsg(const Msg& msg) {
    KivController::onMsg(msg);
    if (msg.id == MsgId::kAchievementPopupClosed) showGameResult();
}

void LiveController::onTypeBtnClick(bool highlight) {
    MsgManager::getInstance()->publish(StrMsg(MsgId::kUIEvent, "play_btn_click"));
    startLive(highlight);
    if (Node* menu = findNode(kLiveMenuTag); menu && highlight) menu->setVisible(true);
}

void LiveController::onReplayBtnClick() {
    Director::sharedDirector()->resume();
    NodeContext ctx;
    ctx.putPtr("gameResult", &gameResult_);
    showView("liveLayer", &ctx);
}

void LiveController::onDebugBtnClick() {
    ReplayTextList::toggle(findNode(kDebugLayerTag), ReplayTextList::lines(gameResult_->replayData));
}

// Only raises a flag, which processLive takes up when the current animation ends. The replay is
// not cut off: it goes on without animations to the end of the log.
void LiveController::requestStop() {
    if (!highlight_) return;
    stopRequested_ = true;
    if (Node* menu = findNode(kLiveMenuTag)) menu->setVisible(false);
}

void LiveController::updatePitcherVs() {
    NodeContext ctx;
    GameUtils::setContextForGame(&ctx, *gameResult_);
    for (const bool home : {true, false}) {
        const SimplePlayer* pitcher = (home ? homePitcher_ : awayPitcher_).get();
        if (!pitcher) continue;
        const std::string prefix = home ? "home" : "away";
        ctx.putPtr(prefix + "Pitcher", pitcher);
        putPitcherRecord(ctx, prefix + "Pit", gameResult_->getSide(home), *pitcher);
    }
    setView(findNode(kContentTag), "pitcherVsLayer", &ctx);
}

// A fresh start has to clear what an earlier run left behind, above all the log cursor, the queued
// commands and the board, or old plays would be counted again. inningStarted_ must be false so
// that the first INN opens its half at once.
void LiveController::startLive(bool highlight) {
    highlight_ = highlight;
    stopRequested_ = false;
    if (Node* menu = findNode(kLiveTypeMenuTag)) menu->setVisible(false);
    cursor_ = 0;
    inningStarted_ = false;
    bottom_ = false;
    inning_ = 1;
    gameOver_ = false;
    pitcherChangePending_ = false;
    ballCountShown_ = false;
    std::ranges::fill(runners_, false);
    balls_ = strikes_ = outs_ = 0;
    commands_.clear();
    animations_.clear();
    *scoreBoard_ = ScoreBoard();
    runNext();
}

void LiveController::runNext() {
    // Drops a step that is still waiting, so that two timers never drive the replay at the same
    // time.
    stopAllActions();
    runAction(Sequence::create({DelayTime::create(liveDelay_), Call::create({this, &LiveController::processLive})}));
}

void LiveController::processLive() {
    if (gameOver_) {
        // A game that ends while the top half is current had no home turn in that inning, so the
        // home cell shows a dash: for the 9th, the cell at kHomeInningTag + 8.
        if (!bottom_ && ScoreBoard::isInning(inning_)) {
            if (auto* cell =
                    NodeUtils::findNode<LabelProtocol>(findNode(kScoreBoardTag), kHomeInningTag + inning_ - 1)) {
                cell->setString("-");
                dynamic_cast<Node*>(cell)->setVisible(true);
            }
        }
        showGameOver();
        return;
    }
    // Clearing the queue loses no play: execute changes runners, pitchers and counts before it
    // queues their pictures, and the step's totals were booked at once. The pitcher view then
    // takes the place of the last animation.
    if (highlight_ && stopRequested_) {
        highlight_ = false;
        animations_.clear();
        clearViews(findNode(kBallCountLayerTag));
        updatePitcherVs();
    }
    if (!animations_.empty()) {
        if (processAniQueue()) return;
        // That view is missing: the replay goes on without it.
        runNext();
        return;
    }

    // The counters cover one step; they are booked below, after the loop, and must start from zero
    // so that nothing is counted twice.
    counters_ = {};
    while (true) {
        if (commands_.empty()) {
            // The log is read a line at a time, and a line may hold several commands or none,
            // hence the loop. An empty result marks the end of the log and ends the game even
            // without a GAMEOVER command.
            const std::string_view line = getNextLine(gameResult_->replayData, cursor_);
            if (line.empty()) {
                gameOver_ = true;
                break;
            }
            for (LiveCommand& command : getCommands(line)) commands_.push_back(std::move(command));
            continue;
        }
        LiveCommand command = std::move(commands_.front());
        commands_.pop_front();
        // False ends the step, not the line: what is left in commands_ is taken up by the next
        // call.
        if (!execute(command)) break;
    }

    // ScoreBoard::getSide takes true for the away side, the reverse of GameResult::getSide, which
    // takes true for home. So the batting side is !bottom_ here but bottom_ in execute.
    ScoreBoard::Side& batting = scoreBoard_->getSide(!bottom_);
    if (counters_.runs != 0) batting.setInning(inning_, std::max(batting.getInning(inning_), 0) + counters_.runs);
    batting.runs += counters_.runs;
    batting.hits += counters_.hits;
    batting.walks += counters_.walks;
    scoreBoard_->getSide(bottom_).errors += counters_.errors;
    updateScoreBoard();
    runNext();
}

// Carries out one command and returns true to go on within the same step, or false to end it, so
// that the view can catch up. Changes to runners, batter, pitcher and count happen in both modes;
// the animations are queued in highlight mode alone.
bool LiveController::execute(const LiveCommand& command) {
    const std::string& code = command.code;
    const GameResultTeamSet& batting = gameResult_->getSide(bottom_);
    const GameResultTeamSet& fielding = gameResult_->getSide(!bottom_);
    if (code == "START") return false;
    if (code == "INN") {
        // The half before must be booked under its own inning and side. So the first sight of a
        // new INN puts the command back and ends the step, and with the flag now cleared the next
        // step carries it out.
        if (inningStarted_) {
            inningStarted_ = false;
            commands_.push_front(command);
            return false;
        }
        inningStarted_ = inningAniPending_ = newBatterPending_ = true;
        pitcherChangePending_ = false;
        // An inning below 1 is raised to 1, since it serves as an offset into the cell tags.
        // Anything but "U" counts as the bottom half.
        inning_ = std::max(command.getInt(0), 1);
        bottom_ = command.getArg(1) != "U";
        // Starting from 0 makes the cell show "0" even if nobody scores in this half.
        scoreBoard_->getSide(!bottom_).setInning(inning_, 0);
        std::ranges::fill(runners_, false);
        if (highlight_) {
            updatePitcherVs();
            clearViews(findNode(kBallCountLayerTag));
            ballCountShown_ = false;
        }
        return true;
    }
    if (code == "SCORE") {
        const int before = std::max(scoreBoard_->getSide(!bottom_).getInning(inning_), 0);
        // The third argument is the inning's total so far, not the runs of one play. With 2 on the
        // board, a 3 and then a 4 in the same step give 1 and then 2 runs; assigning instead of
        // adding keeps the first from being counted twice. A lower total gives 0.
        counters_.runs = std::max(command.getInt(2) - before, 0);
        return true;
    }
    if (code == "H") return ++counters_.hits, true;
    if (code == "E") return ++counters_.errors, true;
    if (code == "B") return ++counters_.walks, true;
    if (code == "GAMEOVER") {
        gameOver_ = true;
        return false;
    }
    if (code == "BAT") {
        // An id that the side does not know keeps the batter before him.
        if (auto player = batting.findPlayer(command.getInt(0))) batter_ = std::move(player);
        return true;
    }
    if (code == "PITCNG") {
        // The fielding side pitches, so in the bottom half this is the away pitcher. The one he
        // relieves is kept for the change animation.
        auto& current = bottom_ ? awayPitcher_ : homePitcher_;
        auto& previous = bottom_ ? previousAwayPitcher_ : previousHomePitcher_;
        if (auto player = fielding.findPlayer(command.getInt(0))) {
            previous = current;
            current = std::move(player);
        }
        // Without highlights the new pairing is shown at once and gets a step of its own. With
        // them the change waits in a flag until the next batter's animation is due.
        if (!highlight_) {
            updatePitcherVs();
            return false;
        }
        pitcherChangePending_ = newBatterPending_ = true;
        return true;
    }
    if (code == "C") {
        // A full count of 4 balls or 3 strikes is a valid state here; updateBallCount limits the
        // lamps that it lights.
        balls_ = std::clamp(command.getInt(0), 0, kMaxBalls);
        strikes_ = std::clamp(command.getInt(1), 0, kMaxStrikes);
        outs_ = std::clamp(command.getInt(2), 0, kMaxOuts);
        return true;
    }
    if (code == "RECORD") {
        if (highlight_) batterRecords_ = command.args;
        return true;
    }
    if (code == "BRUN") {
        const int base = baseOf(command.getArg(0));
        if (base != 0) runners_[base - 1] = true;
        if (!highlight_ || base == 0 || command.getArg(1) != "T") return true;
        // "1" with "T" marks first base and queues "SAFE_B1" and "MENT_SAFE".
        animations_.push_back("SAFE_B" + command.getArg(0));
        animations_.push_back("MENT_SAFE");
        return false;
    }
    if (code == "RUN") {
        // The old base is cleared before the new one is set, so a runner whose two bases are the
        // same stays marked. For "2", "4", "T" second base is freed, no base is set, and
        // "SAFE_HOME" is queued.
        if (const int from = baseOf(command.getArg(0))) runners_[from - 1] = false;
        const int to = baseOf(command.getArg(1));
        if (to != 0) runners_[to - 1] = true;
        const bool home = command.getArg(1) == "4";
        if (!highlight_ || command.getArg(2) != "T" || (to == 0 && !home)) return true;
        animations_.push_back(home ? "SAFE_HOME" : "SAFE_B" + command.getArg(1));
        animations_.push_back("MENT_SAFE");
        return false;
    }
    if (code == "RUNOUT") {
        if (const int from = baseOf(command.getArg(0))) runners_[from - 1] = false;
        if (!highlight_ || !isShownArg(command.getArg(2))) return true;
        queueRunOut(command);
        return false;
    }
    if (!highlight_) return true;

    // The plays, which only highlight mode shows.
    if (code == "HIT") {
        // An ERR right behind the hit in the same line belongs to it and changes its pictures, so
        // it is looked at ahead of its turn and removed.
        const bool error = !commands_.empty() && commands_.front().code == "ERR";
        if (error) commands_.pop_front();
        queueHit(command, error);
    } else if (code == "SO") {
        // A play's BATTER name goes first in the queue, because processAniQueue uses it as the cue
        // for the inning, pitcher and batter views that come before a play.
        animations_.insert(animations_.end(), {"BATTER_SO", "MENT_STRIKE_OUT"});
    } else if (code == "BB") {
        animations_.insert(animations_.end(), {"BATTER_BB", "MENT_BASE_ON_BALLS"});
    } else if (code == "HBP") {
        animations_.insert(animations_.end(), {"BATTER_HBP", "MENT_HIT_BY_PITCHBALL"});
    } else if (code == "SBNT" || code == "SBNT-") {
        animations_.insert(animations_.end(), {"BATTER_BUNT", "GB_P_1"});
    } else if (code == "STL" || code == "STL-") {
        animations_.insert(animations_.end(), {"BATTER_STL", "SB_1", "SB_2"});
    } else if (code == "PITWP" || code == "CATPB") {
        animations_.insert(animations_.end(), {"BATTER_BB", "WILD_PITCH"});
    } else {
        // A code without a picture does not end the step, so unknown commands are passed over
        // without a delay.
        return true;
    }
    return false;
}

void LiveController::updateScoreBoard() {
    Node* board = findNode(kScoreBoardTag);
    if (!board) return;
    const auto show = [board](int tag, int number) {
        auto* label = NodeUtils::findNode<LabelProtocol>(board, tag);
        if (!label) return;
        label->setString(std::to_string(number));
        // LabelProtocol is not itself a Node, so the visibility is reached through a cast across
        // to the node side of the same object.
        dynamic_cast<Node*>(label)->setVisible(true);
    };
    const ScoreBoard::Side& batting = scoreBoard_->getSide(!bottom_);
    if (batting.getInning(inning_) != ScoreBoard::kNotPlayed) {
        show((bottom_ ? kHomeInningTag : kAwayInningTag) + inning_ - 1, batting.getInning(inning_));
    }
    for (const bool home : {false, true}) {
        const ScoreBoard::Side& side = home ? scoreBoard_->home : scoreBoard_->away;
        const int first = home ? kHomeTotalTag : kAwayTotalTag;
        show(first, side.runs);
        show(first + 1, side.hits);
        show(first + 2, side.errors);
        show(first + 3, side.walks);
    }
}

void LiveController::showGameOver() {
    clearViews(findNode(kContentTag));
    clearViews(findNode(kBallCountLayerTag));
    if (Node* menu = findNode(kLiveMenuTag)) menu->setVisible(false);
    gameOverStep_ = 0;
    const GameResult& result = *gameResult_;
    NodeContext ctx;
    GameUtils::setContextForGame(&ctx, result);
    GameUtils::putScoreDigits(ctx, "score1", "score2", result.awayScore);
    GameUtils::putScoreDigits(ctx, "score3", "score4", result.homeScore);
    const auto status = result.winStatus;
    ctx.putStr("winStatus", status == GameResult::WinStatus::WIN    ? "win"
                            : status == GameResult::WinStatus::LOSE ? "lose"
                                                                    : "draw");
    ctx.putCallFunc("proceedCall", {this, &LiveController::proceedGameOver});
    const bool home = result.isMomHome();
    // A best player is shown for a win alone, and with an id of 0 or one that his side does not
    // know the view goes without him. His three figures are hits, home runs and runs batted in for
    // a fielder, or innings, runs and strikeouts for a pitcher.
    const std::shared_ptr<SimplePlayer> mvp = status == GameResult::WinStatus::WIN && result.momPlayerId != 0
                                                  ? result.getSide(home).findPlayer(result.momPlayerId)
                                                  : nullptr;
    if (mvp) {
        const PlayerGameRecord record = result.getSide(home).getGameRecord(mvp->playerId);
        ctx.putStr("mvpBadgeCode", result.getTeam(home).badgeCode);
        ctx.putStr("mvpTeamName", result.getTeam(home).teamName);
        ctx.putPtr("player", mvp.get());
        ctx.putInt("existMvp", 1);
        const bool fielder = mvp->isFielder();
        ctx.putBool("bFielder", fielder);
        ctx.putStr("record1", fielder ? std::to_string(record.batHit) : record.getIpStr());
        ctx.putIntAsStr("record2", fielder ? record.batHr : record.pitR);
        ctx.putIntAsStr("record3", fielder ? record.batRbi : record.pitK);
    }
    setView(findNode(kResultLayerTag), "gameOver", &ctx);
}

// The reward step shows nothing here; the pending team is then applied and the achievements lead to the box score.
void LiveController::proceedGameOver() {
    if (gameOverStep_ == 0) gameOverStep_ = 1;
    // The step moves on to 2 with the call, so the team is updated once even if the view calls
    // again.
    if (gameOverStep_ == 1) {
        GameContext::getInstance()->updateTeamDelay();
        gameOverStep_ = 2;
    }
    // With achievements to show, the box score waits for kAchievementPopupClosed, which onMsg
    // answers with showGameResult.
    if (gameResult_->completeAchvs.empty()) return showGameResult();
    CompleteAchvPopup::create(gameResult_->completeAchvs);
}

void LiveController::showGameResult() {
    if (StatusBar* bar = StatusBar::sharedStatusBar()) bar->slideUp();
    Popup::hideAll();
    // The box score has a line score of its own.
    if (Node* board = findNode(kScoreBoardTag)) board->setVisible(false);
    clearViews(findNode(kRewardLayerTag));
    NodeContext ctx;
    ctx.putPtr("gameResult", &gameResult_);
    ctx.putPtr("scoreBoard", &scoreBoard_);
    Node* view = setView(findNode(kResultLayerTag), "gameResultLayer", &ctx);
    // It is not the scene's view, so it hears of nothing: it is told that it is on screen.
    if (view) {
        for (Node* child : view->getChildren()) {
            if (auto* controller = dynamic_cast<KivController*>(child)) controller->onViewChanged();
        }
    }
}

bool LiveController::isBatterLeft() const {
    // A switch hitter bats right here.
    return batter_ && batter_->battingHand == BattingHand::LEFT;
}

// The batter, "0", is out at first whatever the second argument says. "1", "2", "T" queues
// "OUT_B2_T" and "MENT_OUT". Where no picture fits, as for a runner out at first, the caption is
// queued alone.
void LiveController::queueRunOut(const LiveCommand& command) {
    const std::string& shown = command.getArg(2);
    const std::string& at = command.getArg(1);
    std::string name;
    if (command.getArg(0) == "0") {
        name = "OUT_B1_";
    } else if (at == "2" || at == "3") {
        name = "OUT_B" + at + "_";
    } else if (at == "4") {
        name = "OUT_HOME_";
    }
    if (!name.empty()) animations_.push_back(name + shown);
    animations_.push_back("MENT_OUT");
}

// Turns a hit into the batter's view, the picture of the ball and in most cases a caption. Picture
// names are put together from the fielder's position, so a new position needs layouts of that
// name. A type that matches no case below queues the batter's view alone.
void LiveController::queueHit(const LiveCommand& hit, bool error) {
    const std::string& pos = hit.getArg(0);
    const std::string& type = hit.getArg(1);
    const bool easy = hit.getArg(2) == "E";
    const bool homerun = type == "OF_HR" || type == "OF_ISPHR";
    animations_.push_back(type == "IF_SBUNT" ? "BATTER_SBUNT" : homerun ? "BATTER_HOMERUN" : "BATTER_HIT");
    const auto queue = [this](std::initializer_list<std::string> names) {
        animations_.insert(animations_.end(), names);
    };
    if (type == "IF_GRO") {
        if (error) return queue({"GB_" + pos + "E_1", "MENT_ERROR"});
        // Ground balls to these three positions use picture 1, as do easy ones: "SS" gives
        // "GB_SS_2", or "GB_SS_1" with "E", while "P" gives "GB_P_1" in both cases.
        const bool near = pos == "B1" || pos == "P" || pos == "C" || easy;
        return queue({"GB_" + pos + (near ? "_1" : "_2")});
    }
    if (type == "IF_FLY" || type == "IF_FFLY") {
        return error ? queue({"GF_" + pos + "E_1", "MENT_ERROR"}) : queue({"GF_" + pos + "_1", "MENT_OUT"});
    }
    if (type == "IF_LD") {
        if (error) return queue({"GF_" + pos + "E_1", "MENT_ERROR"});
        return queue({pos == "P" ? std::string("GF_P_1") : "LD_" + pos + "_1", "MENT_OUT"});
    }
    if (type == "IF_HIT") return queue({"GB_" + pos + "_2"});
    if (type == "IF_SBUNT") return queue({"GB_P_1"});
    if (type == "OF_FLY") {
        return error ? queue({"OF_" + pos + "E", "MENT_ERROR"}) : queue({"OF_" + pos + "_1", "MENT_OUT"});
    }
    if (type == "OF_FFLY") return queue({"OF_" + pos + "_2", "MENT_OUT"});
    if (type == "OF_HIT1") return queue({"HIT_" + pos + (easy ? "_1" : "_2"), "MENT_HIT"});
    if (type == "OF_HIT2" || type == "OF_HIT3") {
        // A triple is drawn as a double.
        const int variant = pos == "LF" || pos == "RF" ? 1 + Random::below(3) : 1;
        return queue(
            {fmt::format("2B_{}_{}", pos, variant), type == "OF_HIT2" ? "MENT_2BASED_HIT" : "MENT_3BASED_HIT"});
    }
    if (homerun) return queue({pos == "LF" ? "HR_1" : pos == "CF" ? "HR_2" : "HR_3", "MENT_HOME_RUN"});
}

std::string LiveController::pitcherName(const char* prefix) const {
    const SimplePlayer* pitcher = fieldingPitcher();
    const bool left = pitcher && pitcher->throwHand == ThrowHand::LEFT;
    // Without a pitcher the name falls back to right-handed and overhand, "RO". Any type other
    // than overhand is drawn as "U".
    const bool over = !pitcher || pitcher->pitchingType == PitchingType::OVERHAND;
    return fmt::format("{}{}{}", prefix, left ? 'L' : 'R', over ? 'O' : 'U');
}

std::string LiveController::batterName() const {
    return isBatterLeft() ? "batter_L" : "batter_R";
}

void LiveController::setContextForRecord(NodeContext& ctx) const {
    if (const SimplePlayer* pitcher = fieldingPitcher()) {
        ctx.putPtr("pitcher", pitcher);
        putPitcherRecord(ctx, "pit", gameResult_->getSide(!bottom_), *pitcher);
    }
    if (batter_) {
        const PlayerSeasonRecord record = gameResult_->getSide(bottom_).getSeasonRecord(batter_->playerId);
        ctx.putPtr("fielder", batter_.get());
        ctx.putFormatStr("batAvg", "%.3f", record.batAvg);
        ctx.putIntAsStr("batHr", record.batHr);
        ctx.putIntAsStr("batRbi", record.batRbi);
        ctx.putIntAsStr("batSb", record.batSb);
    }
    for (size_t i = 0; i < batterRecords_.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // The entry is marked as present before its label is looked up, so a result without a
        // label still keeps its place in the row.
        ctx.putInt(fmt::format("fr{}Exist", n), 1);
        const BatterResult result = BatterResult::of(batterRecords_[i]);
        if (result.classicLabel.empty()) continue;
        ctx.putStr(fmt::format("fr{}", n), std::string(result.classicLabel));
        ctx.putBool(fmt::format("fr{}Good", n), result.good);
    }
}

void LiveController::setContextForBatting(NodeContext& ctx, const std::string& name) const {
    for (int base = 1; base <= 3; ++base) ctx.putInt(fmt::format("existRunner{}", base), runners_[base - 1]);
    ctx.putStr("pitcherAnimation", pitcherName("pitcherAnimation_"));
    std::string ball = pitcherName("ballAnimation_");
    std::string batter = isBatterLeft() ? "batterAnimation_L_" : "batterAnimation_R_";
    if (name == "BATTER_HBP") {
        batter += "hbp";
        // The pitch has to go to the side where the batter stands: a right-handed overhand pitcher
        // and a left-handed batter give "ballAnimation_RO_HBP_L".
        ball += isBatterLeft() ? "_HBP_L" : "_HBP_R";
    } else if (name == "BATTER_HIT" || name == "BATTER_HOMERUN") {
        batter += "swing";
        ctx.putInt("showEffect", 1);
        ctx.putStr("effectSound", name == "BATTER_HIT" ? contactSound_ : goodContactSound_);
    } else if (name == "BATTER_SO") {
        // One strikeout in three is drawn swinging and the rest looking. The flag must match the
        // batter's animation, so both are set in the same branch.
        const int pick = Random::below(3);
        if (pick == 0) {
            batter += "swing";
            ctx.putBool("bSwingSO", true);
        } else {
            batter += pick == 1 ? "waiting1" : "waiting2";
            ctx.putInt("isLookingSO", 1);
        }
    } else if (name == "BATTER_BB") {
        batter += Random::below(2) == 0 ? "waiting1" : "waiting2";
        ctx.putInt("isBB", 1);
    } else if (name == "BATTER_BUNT") {
        batter += "bunt";
    } else if (name == "BATTER_SBUNT") {
        batter += "suddenBunt";
    } else if (name == "BATTER_STL") {
        batter += "waiting2";
    }
    ctx.putStr("ballAnimation", ball);
    ctx.putStr("batterAnimation", batter);
}

void LiveController::updateBallCount() {
    NodeContext ctx;
    // The panel animates in on its first showing; later updates replace it without that until
    // ballCountShown_ is cleared.
    ctx.putInt("isAni", !ballCountShown_);
    const auto lamps = [&ctx](const char* name, int count) {
        for (int lamp = 1; lamp <= count; ++lamp) ctx.putInt(fmt::format("{}{}", name, lamp), 1);
    };
    // The count that ends the turn has no lamp: 4 balls still light "ball1" to "ball3".
    lamps("ball", std::min(balls_, kMaxBalls - 1));
    lamps("strike", std::min(strikes_, kMaxStrikes - 1));
    lamps("out", std::min(outs_, kMaxOuts - 1));
    setView(findNode(kBallCountLayerTag), "ballCount", &ctx);
    ballCountShown_ = true;
}

namespace {

bool isDefined(const std::string& name) {
    const std::vector<std::string> names = UIManager::sharedManager()->getNames();
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

bool LiveController::playAnimation(const std::string& name, NodeContext& ctx, bool onTop) {
    // "stillCut" is a frame around another layout, so both names have to be known before it is
    // built.
    const std::string& layer = name == "stillCut" ? ctx.getStr("layerName") : name;
    if (!isDefined(name) || !isDefined(layer)) {
        assertionBox("controller/LiveController", "processAniQueue", __LINE__);
        return false;
    }
    // This call is what keeps the replay going: no timer is set after an animation starts, so a
    // view that never makes it would stop the replay there.
    ctx.putCallFunc("finishedCall", {this, &LiveController::processLive});
    Node* content = findNode(kContentTag);
    // A caption is laid over the picture before it; anything else takes its place.
    if (!onTop) clearViews(content);
    addView(content, name, &ctx);
    return true;
}

// Plays the next queued name and returns false if the queue is empty or the view is not defined. A
// call takes a name off for good or uses up a pending flag, so a missing view cannot hold up the
// replay for ever.
bool LiveController::processAniQueue() {
    if (animations_.empty()) return false;
    const std::string name = animations_.front();
    animations_.pop_front();
    NodeContext ctx;
    if (name.starts_with("BATTER")) {
        ctx.putStr("pitcherAnimation", pitcherName("pitcher_"));
        ctx.putStr("batterAnimation", batterName());
        std::string view;
        // Up to three views come before a play, in this order: inning, pitcher change, new batter.
        // Such a view clears its own flag and puts the name back, so with all three pending
        // "BATTER_HIT" itself is played on the fourth call.
        if (std::exchange(inningAniPending_, false)) {
            ctx.putStr("inning", std::to_string(inning_));
            ctx.putInt("dir", bottom_);
            animations_.push_front(name);
            view = "inningAnimation";
        } else if (std::exchange(pitcherChangePending_, false)) {
            const auto& previous = bottom_ ? previousAwayPitcher_ : previousHomePitcher_;
            if (previous) ctx.putPtr("oldPitcher", previous.get());
            if (const SimplePlayer* pitcher = fieldingPitcher()) ctx.putPtr("newPitcher", pitcher);
            animations_.push_front(name);
            view = "pitcherChange";
        } else {
            setContextForRecord(ctx);
            ctx.putInt("battingHand", isBatterLeft());
            if (std::exchange(newBatterPending_, false)) {
                animations_.push_front(name);
                view = "pitcherAnimation";
            } else {
                setContextForBatting(ctx, name);
                view = "batterAnimation";
            }
        }
        const bool played = playAnimation(view, ctx, false);
        updateBallCount();
        return played;
    }
    if (name.starts_with("MENT_")) return playAnimation(name, ctx, true);
    ctx.putStr("layerName", name);
    // A caption right behind a picture is drawn within the same view: "OF_CF_1" and "MENT_OUT"
    // become one "stillCut". In "SB_1", "SB_2" no caption follows, so they play one after the
    // other.
    if (!animations_.empty() && animations_.front().starts_with("MENT_")) {
        ctx.putStr("mentName", animations_.front());
        ctx.putInt("existMent", 1);
        animations_.pop_front();
    }
    return playAnimation("stillCut", ctx, false);
}

}  // namespace dugout
