/*
 * Shows a baseball game as a broadcast, acting on cues from the shared LiveMentEngine. Once the
 * view is up, onViewChanged hands this object to the engine and starts it; from then on the engine
 * drives the LiveBroadcast methods, which draw into containers found by tag. The engine waits in
 * turn for answers: proceed() when a text has finished, and setRunnerFinished() when a runner
 * arrives. The current half, batter and pitchers are kept here because later cues build on them,
 * and the line score gathers in scoreBoard_ until setGameover passes it to the closing view.
 */
#include "controller/live/NewLiveController.h"

#include <algorithm>

#include <fmt/core.h>

#include "AppContext.h"
#include "core/LiveMentEngine.h"
#include "kiv/layer/HorizontalLayer.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/AssertionBox.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/BatterResult.h"
#include "model/live/GameResult.h"
#include "model/live/ScoreBoard.h"
#include "node/live/LineupSlot.h"
#include "node/live/RunnerPlayerCard.h"
#include "popup/live/LivePausePopup.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"
#include "util/PlayerUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kPitcherTag = 20218;
constexpr int kBatterRTag = 20219;
constexpr int kBatterLTag = 20220;
constexpr int kRunnersTag = 20221;
constexpr int kBatterEffectTag = 20222;
constexpr int kSkillListTag = 20223;
constexpr int kBatterFigureTag = 20224;
constexpr int kBatterSkillTag = 20225;
constexpr int kBatterRecordTag = 20226;
constexpr int kPitcherFigureTag = 20227;
constexpr int kPitcherSkillTag = 20228;
constexpr int kHomePlateTag = 20229;
constexpr int kStillCutTag = 20230;
constexpr int kScoreBoardTag = 20231;
constexpr int kScoreRunTag = 20232;
constexpr int kInningTag = 20233;
constexpr int kSpeedControlTag = 20237;
constexpr int kMentTag = 20238;
constexpr int kHomeLineupTag = 20239;
constexpr int kAwayLineupTag = 20240;
constexpr int kPlayerListTag = 20241;
constexpr int kRecordListTag = 20242;
// The run panel numbers its four digit containers upwards from here, 20243 to 20246, so those
// values must stay free.
constexpr int kFirstDigitTag = 20243;

constexpr const char* kSpeedSetting = "liveAniSpeed";
constexpr int kNormalSpeed = 1;
constexpr int kFastSpeed = 2;
// The classic viewer's fastest setting, which the broadcast plays at normal speed.
constexpr int kFastestSpeed = 4;

constexpr int kMaxBalls = 4;
constexpr int kMaxStrikes = 3;
constexpr int kMaxOuts = 3;
constexpr size_t kRecordsShown = 3;

const ControllerRegister<NewLiveController> kRegister("NewLiveController");

LiveMentEngine* script() {
    return LiveMentEngine::sharedEngine();
}

// A stored 0 counts as no choice made and gives normal speed. Other values pass through unchanged,
// including 4.
int storedSpeed() {
    const int speed = KivUserDefault::sharedUserDefault()->getIntegerForKey(kSpeedSetting);
    return speed == 0 ? kNormalSpeed : speed;
}

int boxTag(BattingHand hand) {
    return hand == BattingHand::LEFT ? kBatterLTag : kBatterRTag;
}

// From 1; 0 for a player who is not in it.
int placeInOrder(const GameResultTeamSet& side, int playerId) {
    // The position is found from 0 and returned from 1: in the order 7, 3, 9, player 3 has index 1
    // and place 2. This leaves 0 free to mean "not found".
    const std::vector<int> order = side.getBattingOrder();
    const auto found = std::find(order.begin(), order.end(), playerId);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

// Lights lamps 1 to count by putting one key for each, so a count of 2 balls puts ball1 and ball2.
// A lamp that is off gets no key, and a count above max lights no more than max.
void putLamps(NodeContext& ctx, const char* name, int count, int max) {
    for (int lamp = 1; lamp <= std::min(count, max); ++lamp) ctx.putInt(fmt::format("{}{}", name, lamp), 1);
}

void putPitcherRecord(NodeContext& ctx, const GameResultTeamSet& side, const Player& pitcher) {
    const PlayerSeasonRecord record = side.getSeasonRecord(pitcher.playerId);
    ctx.putStr("name", PlayerUtils::getFullName(pitcher));
    ctx.putBool("isLeft", pitcher.throwHand == ThrowHand::LEFT);
    ctx.putIntAsStr("win", record.pitW);
    ctx.putIntAsStr("lose", record.pitL);
    ctx.putIntAsStr("hold", record.pitH);
    ctx.putIntAsStr("save", record.pitS);
    ctx.putFormatStr("era", "%.2f", record.pitEra);
}

Node* makeRecordLabel(const char* definition, const std::string& code) {
    NodeContext ctx;
    ctx.putStr("record", NewLiveController::codeToStr(code));
    ctx.putBool("bGood", BatterResult::of(code).good);
    return UIManager::sharedManager()->getNode(definition, &ctx);
}

}  // namespace

bool NewLiveController::init(NodeContext* ctx) {
    // Everything below, and each cue later on, reads the game result, so the controller refuses to
    // open without it.
    gameResult_ = copySharedPtr<GameResult>(*ctx, "gameResult");
    if (!gameResult_) return false;
    scoreBoard_ = std::make_shared<ScoreBoard>();
    // The view may set its own factor for the fast setting; otherwise the member's default of 2
    // stays.
    speed2x_ = ctx->getFloat("speed2x", speed2x_);

    ctx->putInt("pitcherContainerTag", kPitcherTag);
    ctx->putInt("batterRContainerTag", kBatterRTag);
    ctx->putInt("batterLContainerTag", kBatterLTag);
    ctx->putInt("runnerContainerTag", kRunnersTag);
    ctx->putInt("homeRunnerPosTag", kHomePlateTag);
    ctx->putInt("stillCutContainerTag", kStillCutTag);
    ctx->putInt("scoreBoardContainerTag", kScoreBoardTag);
    ctx->putInt("scoreRunContainerTag", kScoreRunTag);
    ctx->putInt("inningContainerTag", kInningTag);
    ctx->putInt("speedControlTag", kSpeedControlTag);
    ctx->putInt("liveMentContainerTag", kMentTag);
    ctx->putInt("homeLineupContainerTag", kHomeLineupTag);
    ctx->putInt("awayLineupContainerTag", kAwayLineupTag);
    ctx->putBool("speedBtnSelected", storedSpeed() == kFastSpeed);
    ctx->putHandler("speedBtnHandler", {this, &NewLiveController::onSpeedBtnClick});
    ctx->putHandler("skipBtnHandler", {this, [] { script()->stop(); }});
    ctx->putHandler("pauseBtnHandler", {this, &NewLiveController::pause});
    // These are the messages that onMsg handles itself, so a new case there needs its id here too.
    listenTo({MsgId::kLiveStop, MsgId::kLivePause, MsgId::kLiveResume, MsgId::kBackKey, MsgId::kActionText});
    return true;
}

// The order matters. The pitchers must be set before showLineup, which draws them in the last row,
// and proceed() comes last so that the script's first cues find the scoreboard, line-ups and speed
// in place.
void NewLiveController::onViewChanged() {
    script()->init(this, *gameResult_);
    // The array is indexed by a "home" flag, so false, the away side, comes first.
    pitchers_ = {gameResult_->away.getStartingPitcher(), gameResult_->home.getStartingPitcher()};
    showScoreboard(1, true, 0, 0, 0, 0, 0);
    showLineup(true);
    showLineup(false);
    setLiveAniSpeed(storedSpeed());
    script()->proceed();
}

void NewLiveController::onMsg(const Msg& msg) {
    switch (msg.id) {
        case MsgId::kLiveStop: return script()->stop();
        case MsgId::kLivePause: return script()->setPause(true);
        case MsgId::kLiveResume: return script()->setPause(false);
        case MsgId::kBackKey: return pause();
        case MsgId::kActionText: return playGesture(msg.as<StrMsg>().str);
        default: return KivController::onMsg(msg);
    }
}

// A broadcast that is cut short, by a lost session say, must not leave the whole game running fast.
void NewLiveController::onExit() {
    AppContext::sharedContext()->setAniSpeed(1);
    KivController::onExit();
}

// Normal (1) and fastest (4) both run the application at speed 1, and fast (2) runs it at
// speed2x_. The setting itself is kept in liveAniSpeed_ for the run panel and saved, so the next
// broadcast starts with it.
void NewLiveController::setLiveAniSpeed(int speed) {
    liveAniSpeed_ = speed;
    if (speed == kNormalSpeed || speed == kFastestSpeed) AppContext::sharedContext()->setAniSpeed(1);
    if (speed == kFastSpeed) AppContext::sharedContext()->setAniSpeed(speed2x_);
    KivUserDefault::sharedUserDefault()->setIntegerForKey(kSpeedSetting, speed);
}

// The button shows "off" for every setting but the fast one, so all of those turn it on.
void NewLiveController::onSpeedBtnClick() {
    setLiveAniSpeed(liveAniSpeed_ == kFastSpeed ? kNormalSpeed : kFastSpeed);
}

// The script stops giving cues while the popup is open; a kLiveResume message sets it going again.
void NewLiveController::pause() {
    script()->setPause(true);
    LivePausePopup::create();
}

// The view gets the time to show the text and a callback for when it is done. That callback is
// what moves the script on, so a view that did not call it would leave the broadcast standing
// still.
void NewLiveController::showMent(const std::string& text, float seconds, const std::string& fgColor,
                                 const std::string& bgColor, bool blink) {
    NodeContext ctx;
    ctx.putStr("ment", text);
    ctx.putFloat("delay", seconds);
    ctx.putStr("fgColor", fgColor);
    ctx.putStr("bgColor", bgColor);
    ctx.putInt("isBlink", blink);
    ctx.putCallFunc("mentFinished", {this, &NewLiveController::onMentFinished});
    setView(findNode(kMentTag), "liveMent", &ctx);
}

void NewLiveController::onMentFinished() {
    script()->proceed();
}

void NewLiveController::showStillCut(const std::string& viewName) {
    Node* container = findNode(kStillCutTag);
    if (!container) assertionBox();
    addView(container, viewName);
}

// A still cut knows nothing of the players, so it cues the figures on the field by message.
void NewLiveController::playGesture(const std::string& name) {
    // Other action texts may arrive by the same message and are ignored. The two known ones name
    // both the figure and the action: "pitch" plays "gesture_pitch" on the pitcher.
    if (name != "pitch" && name != "swing") return;
    Node* figure = findNode(name == "pitch" ? kPitcherFigureTag : kBatterFigureTag);
    UIManager::sharedManager()->applyActions(figure, "gesture_" + name);
}

// Holds what the pitcher, batter, inning and line-up views have in common. The caller picks the
// side: for a given half, top for the fielders and !top for the batters.
NodeContext NewLiveController::fieldContext(bool home) const {
    NodeContext ctx;
    ctx.putStr("teamColor", gameResult_->getSide(home).bgColor);
    ctx.putBool("showSeasonRecord", gameResult_->showSeasonRecord);
    return ctx;
}

// The visitors bat in the top half, so "top" doubles as the home flag of the fielding side and
// "!top" as that of the batting side. top_ must be set first, since fieldingPitcher() picks the
// pitcher by it.
void NewLiveController::showInning(int inning, bool top, const std::string& viewName) {
    top_ = top;
    clearViews(findNode(kPitcherTag));
    if (const Player* pitcher = fieldingPitcher()) {
        NodeContext ctx = fieldContext(top);
        ctx.putPtr("player", pitcher);
        ctx.putInt("skillContainerTag", kPitcherSkillTag);
        ctx.putInt("figureTag", kPitcherFigureTag);
        putPitcherRecord(ctx, gameResult_->getSide(top), *pitcher);
        addView(findNode(kPitcherTag), "pitcherPlayer", &ctx);
    }
    removeBatter();
    removeRunners();
    // Both sides lose their highlight and their record labels, so the lists show results of the
    // current half alone.
    for (const bool home : {true, false}) {
        setLineup(home, 0);
        clearHistory(home);
    }

    NodeContext ctx = fieldContext(!top);
    ctx.putIntAsStr("inning", inning);
    ctx.putStr("badgeCode", gameResult_->getTeam(!top).badgeCode);
    ctx.putStr("teamName", gameResult_->getTeam(!top).teamName);
    setView(findNode(kInningTag), viewName + (top ? "_U" : "_D"), &ctx);
    // A new half begins with no balls, strikes or outs, but the runs carry over.
    showScoreboard(inning, top, scoreBoard_->home.runs, scoreBoard_->away.runs, 0, 0, 0);
}

// The previous batter and the still cuts go even if the new player turns out to be unknown. In
// that case batter_ becomes null and nobody is drawn, yet batterId_ keeps his id so that
// moveUnseenRunner can still report him to the script.
void NewLiveController::showBatter(bool top, int playerId, const Texts& records) {
    removeBatter();
    removeAllStillCuts();
    const GameResultTeamSet& side = gameResult_->getSide(!top);
    batterId_ = playerId;
    batterNo_ = placeInOrder(side, playerId);
    batter_ = batterNo_ == 0 ? nullptr : side.findPlayer(playerId);
    if (!batter_) return;

    // Set before makeBatterPlayer, which reads the season record and the opposing pitcher by this
    // half.
    top_ = top;
    batterRecords_ = records;
    makeBatterPlayer();
    // The count starts again at 0-0 for a new batter, while the outs stay.
    showScoreboard(inning_, top, scoreBoard_->home.runs, scoreBoard_->away.runs, 0, 0, outs_);
    setLineup(!top, playerId);
    setLineup(top, 0);
}

// A switch hitter stands opposite to the pitcher's throwing hand: right against a left-hander,
// left against a right-hander or when no pitcher is known. batter_ must not be null.
BattingHand NewLiveController::getBattingHand() const {
    if (batter_->battingHand != BattingHand::SWITCH) return batter_->battingHand;
    const Player* pitcher = fieldingPitcher();
    return pitcher && pitcher->throwHand == ThrowHand::LEFT ? BattingHand::RIGHT : BattingHand::LEFT;
}

// Draws batter_ from the stored members alone, so changePitcher can call it again to redraw him in
// the other box. batter_ must be set.
void NewLiveController::makeBatterPlayer() {
    const PlayerSeasonRecord season = gameResult_->getSide(!top_).getSeasonRecord(batter_->playerId);
    NodeContext ctx = fieldContext(!top_);
    ctx.putPtr("player", batter_.get());
    ctx.putStr("name", PlayerUtils::getFullName(*batter_));
    ctx.putIntAsStr("no", batterNo_);
    ctx.putBool("isLeft", getBattingHand() == BattingHand::LEFT);
    ctx.putInt("figureTag", kBatterFigureTag);
    ctx.putInt("batterEffectContainerTag", kBatterEffectTag);
    ctx.putInt("skillContainerTag", kBatterSkillTag);
    ctx.putInt("recordContainerTag", kBatterRecordTag);
    ctx.putFormatStr("batAvg", "%.3f", season.batAvg);
    ctx.putIntAsStr("batHr", season.batHr);
    ctx.putIntAsStr("batSb", season.batSb);
    ctx.putBool("isFirstTime", batterRecords_.empty());
    Node* view = addView(findNode(boxTag(getBattingHand())), "batterPlayer", &ctx);

    NodeList labels;
    // Starts at the last three results: with 5 records i runs from 2 to 4, with 2 records from 0
    // to 1. The min keeps the unsigned subtraction from wrapping round when there are fewer than
    // three.
    for (size_t i = batterRecords_.size() - std::min(batterRecords_.size(), kRecordsShown); i < batterRecords_.size();
         ++i) {
        // A separator goes before each label but the first, so three results make five nodes.
        if (!labels.empty()) labels.push_back(UIManager::sharedManager()->getNode("batterRecordLabel_separator"));
        labels.push_back(makeRecordLabel("batterRecordLabel", batterRecords_[i]));
    }
    setRows(NodeUtils::findNode(view, kBatterRecordTag), labels);
}

// Clears both boxes, as a switch hitter may stand in either. batter_ is kept, because a runner's
// card or a redraw may still need it.
void NewLiveController::removeBatter() {
    clearViews(findNode(kBatterRTag));
    clearViews(findNode(kBatterLTag));
}

void NewLiveController::removeRunners() {
    clearViews(findNode(kRunnersTag));
    // Runners without a card are on base too and must go with the cards, or a later move from that
    // base would pick up an old id.
    unseenRunners_.clear();
}

void NewLiveController::removeAllStillCuts() {
    Node* container = findNode(kStillCutTag);
    if (!container) assertionBox();
    clearViews(container);
}

// The container is handed to the batterPlayer view by makeBatterPlayer, so the effect needs a
// batter on the field.
void NewLiveController::showBatterEffect() {
    addView(findNode(kBatterEffectTag), "batterEffect");
}

void NewLiveController::showBatterSkills(const Texts& names) {
    showSkills(kBatterSkillTag, "batterPlayer_skill", names);
}

void NewLiveController::showPitcherSkills(const Texts& names) {
    showSkills(kPitcherSkillTag, "pitcherPlayer_skill", names);
}

// Old skills are cleared before the check, so an empty list simply takes them away.
void NewLiveController::showSkills(int containerTag, const std::string& definition, const Texts& names) {
    Node* container = findNode(containerTag);
    clearViews(container);
    if (names.empty()) return;
    NodeContext ctx;
    ctx.putInt("skillListTag", kSkillListTag);
    // The batter's and the pitcher's lists share one tag, so the search begins at the view just
    // added and not at the whole scene.
    fillList(NodeUtils::findNode(addView(container, definition, &ctx), kSkillListTag), names,
             [](const std::string& name) {
                 NodeContext slot;
                 slot.putStr("skillName", name);
                 return UIManager::sharedManager()->getNode("skillEffectSlot", &slot);
             });
}

// Changes the stored pitcher and his row in the line-up, but not the figure on the field, which
// showInning and changePitcher draw. An id that the side does not list changes nothing.
void NewLiveController::setPitcher(bool home, int playerId) {
    const std::shared_ptr<SimplePlayer> pitcher = gameResult_->getSide(home).findPlayer(playerId);
    if (!pitcher) return;
    pitchers_[home] = pitcher;
    changeLineupPitcher(home);
}

void NewLiveController::changePitcher(bool home, int playerId) {
    const GameResultTeamSet& side = gameResult_->getSide(home);
    if (!side.findPlayer(playerId)) return;
    // Both the old pitcher and the batter's present hand must be taken before setPitcher, which
    // overwrites the one and may change the other. Holding a shared pointer keeps the old pitcher
    // alive while the view is built from his raw pointer.
    const std::shared_ptr<const Player> oldPitcher = pitchers_[home];
    const BattingHand oldHand = batter_ ? getBattingHand() : BattingHand::RIGHT;
    setPitcher(home, playerId);

    NodeContext ctx = fieldContext(home);
    ctx.putInt("skillContainerTag", kPitcherSkillTag);
    ctx.putInt("figureTag", kPitcherFigureTag);
    ctx.putPtr("oldPitcher", oldPitcher.get());
    ctx.putPtr("newPitcher", pitchers_[home].get());
    putPitcherRecord(ctx, side, *pitchers_[home]);
    setView(findNode(kPitcherTag), "pitcherPlayer_change", &ctx);

    const Node* box = findNode(boxTag(oldHand));
    // The batter crosses over only if he is still in his box and the new pitcher turns him round.
    // For example, a switch hitter batting left against a right-hander moves with
    // "batterPlayer_LR" when a left-hander comes in.
    if (!batter_ || getBattingHand() == oldHand || !box || box->getChildren().empty()) return;
    NodeContext move;
    // Once across, he is drawn anew in the other box, facing the other way.
    move.putCallFunc("movedCall", {this, [this] {
                                       removeBatter();
                                       makeBatterPlayer();
                                   }});
    UIManager::sharedManager()->applyActions(
        box->getChildren().front(), oldHand == BattingHand::RIGHT ? "batterPlayer_RL" : "batterPlayer_LR", &move);
}

// A move from the batter's box makes a new card, and a move from a base looks for the card
// standing there. If there is none, the move is still reported through moveUnseenRunner.
void NewLiveController::moveRunner(int fromBase, int toBase) {
    const bool isBatter = fromBase == RunnerPlayerCard::kBatterBox;
    if (RunnerPlayerCard* runner = isBatter ? makeRunner() : findRunner(fromBase)) {
        runner->move(toBase);
    } else {
        moveUnseenRunner(fromBase, toBase);
    }
    // The batter's figure leaves the box once he has become a runner, unless the move ends in the
    // box itself.
    if (isBatter && toBase != RunnerPlayerCard::kBatterBox) removeBatter();
}

// A player whom the game does not list has no card, yet the script waits for him as for any runner: he arrives at
// once, at the next frame, as a card that need not run does. So does a runner whom a play-by-play that contradicts
// itself moves from an empty base; he is nobody (0), and the script knows his run by the base it ends at.
void NewLiveController::moveUnseenRunner(int fromBase, int toBase) {
    int playerId = batterId_;
    if (fromBase != RunnerPlayerCard::kBatterBox) {
        const auto unseen = unseenRunners_.find(fromBase);
        playerId = unseen == unseenRunners_.end() ? 0 : unseen->second;
        if (unseen != unseenRunners_.end()) unseenRunners_.erase(unseen);
    }
    // Only a base strictly between the box and home plate is remembered, as a runner can later
    // move on from there.
    if (toBase > RunnerPlayerCard::kBatterBox && toBase < RunnerPlayerCard::kHomePlate) {
        unseenRunners_[toBase] = playerId;
    }
    unseenArrivals_.emplace_back(toBase, playerId);
    scheduleOnce("unseenRunners", 0, [this] {
        // The list is emptied before the script hears of the arrivals, so moves that it answers
        // with go into a fresh list and do not disturb this loop.
        for (const auto& [base, id] : std::exchange(unseenArrivals_, {})) script()->setRunnerFinished(base, id);
    });
}

// The runner on a base may have a card or may be unseen, so both are removed; where there is none,
// nothing happens.
void NewLiveController::removeRunner(int base) {
    if (RunnerPlayerCard* runner = findRunner(base)) runner->removeFromParent();
    unseenRunners_.erase(base);
}

// A new card starts at home plate and is owned by the runners' container; the pointer returned is
// only borrowed. Without a known batter there is no card, and moveRunner falls back to the unseen
// way.
RunnerPlayerCard* NewLiveController::makeRunner() {
    Node* runners = findNode(kRunnersTag);
    const Node* homePlate = findNode(kHomePlateTag);
    if (!runners || !homePlate) assertionBox();
    if (!runners || !homePlate || !batter_) return nullptr;
    RunnerPlayerCard* runner = RunnerPlayerCard::create(batter_);
    runner->setPosition(homePlate->getPosition());
    runners->addChild(runner);
    return runner;
}

// The cards themselves know which base they are on, so no separate table has to be kept in step
// with them.
RunnerPlayerCard* NewLiveController::findRunner(int base) {
    const Node* runners = findNode(kRunnersTag);
    if (!runners) return nullptr;
    for (Node* child : runners->getChildren()) {
        auto* runner = dynamic_cast<RunnerPlayerCard*>(child);
        if (runner && runner->getBase() == base) return runner;
    }
    return nullptr;
}

void NewLiveController::showScoreboard(int inning, bool top, int homeRuns, int awayRuns, int balls, int strikes,
                                       int outs) {
    // The inning and the count are kept because later cues bring only part of them: showBatter
    // reuses the inning and outs, and addScore the whole count. The runs are only drawn; their
    // source is scoreBoard_.
    inning_ = inning;
    balls_ = balls;
    strikes_ = strikes;
    outs_ = outs;

    NodeContext ctx;
    GameUtils::setContextForGame(&ctx, *gameResult_);
    ctx.putIntAsStr("homeScore", homeRuns);
    ctx.putIntAsStr("awayScore", awayRuns);
    ctx.putIntAsStr("inning", inning);
    ctx.putInt("dir", top ? 0 : 1);
    putLamps(ctx, "ball", balls, kMaxBalls);
    putLamps(ctx, "strike", strikes, kMaxStrikes);
    putLamps(ctx, "out", outs, kMaxOuts);
    setView(findNode(kScoreBoardTag), "scoreBoard", &ctx);
}

void NewLiveController::updateScoreboard(int /*inning*/, bool top, const std::string& letter, int /*number*/) {
    // Runs are counted by addScore and setScore, so counting them here as well would double them.
    if (letter == "SCORE") return;
    ScoreBoard::Side& side = scoreBoard_->getSide(top);
    // "H" adds a hit, "B" a walk, and any other letter an error. The screen is not redrawn for
    // this.
    ++(letter == "H" ? side.hits : letter == "B" ? side.walks : side.errors);
}

void NewLiveController::addScore(int inning, bool top, bool isLast) {
    // An inning outside the line score has no column, so the run is neither counted nor shown.
    if (!ScoreBoard::isInning(inning)) return;
    // An inning not yet played can read below zero. The max takes it as 0, so its first run makes
    // 1.
    setScore(inning, top, std::max(scoreBoard_->getSide(top).getInning(inning), 0) + 1);
    showScoreboard(inning, top, scoreBoard_->home.runs, scoreBoard_->away.runs, balls_, strikes_, outs_);
    showScoreRunPanel(top, isLast);
}

// Sets the inning's runs outright instead of adding to them, and draws nothing. updateR comes
// after setInning because addScore reads the total straight afterwards.
void NewLiveController::setScore(int inning, bool top, int runs) {
    scoreBoard_->getSide(top).setInning(inning, runs);
    scoreBoard_->updateR();
}

void NewLiveController::showScoreRunPanel(bool top, bool isLast) {
    const int away = scoreBoard_->away.runs;
    const int home = scoreBoard_->home.runs;
    // The digits are away tens, away ones, home tens and home ones. The scoring side's ones digit
    // is animated, and its tens digit only when the ones have come round to 0: going from 9 to 10
    // moves both, from 10 to 11 just the ones. This presumes a single run was added. A total past
    // 99 shows its last two digits.
    const struct {
        int value;
        bool changed;
    } digits[] = {{away / 10 % 10, top && away % 10 == 0},
                  {away % 10, top},
                  {home / 10 % 10, !top && home % 10 == 0},
                  {home % 10, !top}};

    NodeContext ctx;
    GameUtils::setContextForGame(&ctx, *gameResult_);
    for (int i = 0; i < std::ssize(digits); ++i)
        ctx.putInt(fmt::format("numContainer{}Tag", i + 1), kFirstDigitTag + i);
    ctx.putInt("aniSpeed", liveAniSpeed_);
    ctx.putBool("isLast", isLast);
    Node* panel = setView(findNode(kScoreRunTag), "scoreRunPanel", &ctx);

    // Walks the tags in the same order in which they were given to the panel above.
    for (int tag = kFirstDigitTag; const auto& digit : digits) {
        NodeContext number;
        number.putIntAsStr("num", digit.value);
        number.putBool("existAni", digit.changed);
        number.putInt("aniSpeed", liveAniSpeed_);
        addView(NodeUtils::findNode(panel, tag++), "scoreRunNumber", &number);
    }
}

// Raises innings that still read below zero to 0 on the line score. If the bottom of the last
// inning was not played, the home side's entry there is left alone: with 9 innings, home is closed
// for 1 to 8 and away for 1 to 9.
void NewLiveController::setGameover(int innings, bool bottomSkipped) {
    const auto close = [](ScoreBoard::Side& side, int inning) {
        side.setInning(inning, std::max(side.getInning(inning), 0));
    };
    for (int inning = 1; inning <= std::min(innings, ScoreBoard::kMaxInnings); ++inning) {
        close(scoreBoard_->away, inning);
        if (inning < innings || !bottomSkipped) close(scoreBoard_->home, inning);
    }
    // The closing view runs at normal speed, while the player's saved setting is untouched.
    AppContext::sharedContext()->setAniSpeed(1);

    NodeContext ctx;
    ctx.putPtr("gameResult", &gameResult_);
    ctx.putPtr("scoreBoard", &scoreBoard_);
    showView("gameFinish", &ctx);
}

// Both line-ups use the same inner tags, so the search has to start from the container of the
// right side.
Node* NewLiveController::findInLineup(bool home, int tag) {
    return NodeUtils::findNode(findNode(home ? kHomeLineupTag : kAwayLineupTag), tag);
}

void NewLiveController::showLineup(bool home) {
    NodeContext ctx = fieldContext(home);
    ctx.putStr("teamName", gameResult_->getTeam(home).teamName);
    ctx.putInt("playerListTag", kPlayerListTag);
    ctx.putInt("recordListTag", kRecordListTag);
    ctx.putBool("isHome", home);
    setView(findNode(home ? kHomeLineupTag : kAwayLineupTag), "lineup", &ctx);

    const GameResultTeamSet& side = gameResult_->getSide(home);
    std::vector<int> order = side.getBattingOrder();
    // Fixes the number of rows: a short order is filled up with id 0 and a long one is cut.
    order.resize(GameResultTeamSet::kBatters);
    NodeList slots =
        makeRows(order, [&](int id, int index) { return LineupSlot::create(side.findPlayer(id), index + 1); });
    // The pitcher must be the last row, since changeLineupPitcher replaces whatever slot is at the
    // back.
    slots.push_back(LineupSlot::create(pitchers_[home], LineupSlot::kPitcherNo));
    setRows(findInLineup(home, kPlayerListTag), slots);
}

// Highlights one player and clears the rest. Id 0 means nobody, and is checked apart so that an
// empty slot with id 0 is not highlighted.
void NewLiveController::setLineup(bool home, int playerId) {
    const Node* list = findInLineup(home, kPlayerListTag);
    if (!list) return;
    for (Node* child : list->getChildren()) {
        if (auto* slot = dynamic_cast<LineupSlot*>(child))
            slot->setSelected(playerId != 0 && slot->getPlayerId() == playerId);
    }
}

void NewLiveController::changeLineupPitcher(bool home) {
    const Node* list = findInLineup(home, kPlayerListTag);
    if (!list || list->getChildren().empty()) return;
    if (auto* slot = dynamic_cast<LineupSlot*>(list->getChildren().back().get())) slot->setPlayer(pitchers_[home]);
}

// Row n of the record list belongs to the batter in place n, so the fourth batter's label goes to
// child 3. A player outside the order, or a list with too few rows, gets no label.
void NewLiveController::addHistory(bool top, int playerId, const std::string& code) {
    const int no = placeInOrder(gameResult_->getSide(!top), playerId);
    const Node* list = findInLineup(!top, kRecordListTag);
    if (no == 0 || !list || no > list->getChildrenCount()) return;
    auto* row = dynamic_cast<HorizontalLayer*>(list->getChildren()[no - 1].get());
    if (!row) return;
    // The length must be in characters and not in bytes: "안타" is two characters but six bytes in
    // UTF-8. Labels of another length take the long layout.
    const bool isShort = KivUtils::strlen(codeToStr(code)) == 2;
    row->addNodes({makeRecordLabel(isShort ? "innBatterRecordLabel" : "innBatterRecordLabel_long", code)});
}

std::string NewLiveController::codeToStr(const std::string& code) {
    return std::string(BatterResult::of(code).label);
}

void NewLiveController::clearHistory(bool home) {
    const Node* list = findInLineup(home, kRecordListTag);
    if (!list) return;
    // Only the labels go. The rows must stay, because addHistory finds them by their index.
    for (Node* row : list->getChildren()) row->removeAllChildren();
}

}  // namespace dugout
