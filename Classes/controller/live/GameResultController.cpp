// The box score, which is the last view of the live scene, and the way back from it.

#include "api/ApiCallback.h"
#include "controller/live/GameReturn.h"
#include "controller/live/GameSummary.h"
#include "core/GameContext.h"
#include "engine/scene/Director.h"
#include "kiv/controller/KivController.h"
#include "kiv/layer/ScrollLayer.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/AssertionBox.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/live/GameResult.h"
#include "model/live/ScoreBoard.h"
#include "node/PageControl.h"
#include "node/StatusBar.h"
#include "popup/live/PlayerExpListPopup.h"
#include "scene/LiveScene.h"
#include "scene/MainScene.h"
#include "util/Activity.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"
#include "util/PlayerUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

// Both team pages use the same kListContainerTag and kListTag, so these two have to be searched
// for inside one page or table, not in the whole view.
constexpr int kScrollLayerTag = 20098;
constexpr int kListContainerTag = 20099;
constexpr int kPageControlTag = 20100;
constexpr int kOtherGameTag = 20101;
constexpr int kListTag = 20102;

// These are positions in the pager, so they must follow the order in which onViewChanged adds the
// pages: summary, away, home.
constexpr int kSummaryPage = 0;
constexpr int kAwayPage = 1;
constexpr int kHomePage = 2;
// Behind the pager, so that a swipe may start on a button.
constexpr const char* kMainDocument = "qor";

// Builds one line of a team's table, or returns null when the side does not know the player. A
// fielder is numbered by his place in the list, so index 0 shows "1", while a pitcher shows his
// role there.
Node* makeRecordRow(const GameResultTeamSet& side, int playerId, bool isFielder, int index) {
    const std::shared_ptr<SimplePlayer> player = side.findPlayer(playerId);
    if (!player) return nullptr;
    const PlayerGameRecord record = side.getGameRecord(playerId);
    NodeContext ctx;
    ctx.putInt("isFielder", isFielder);
    ctx.putStr("name", PlayerUtils::getFullName(*player));
    if (isFielder) {
        ctx.putIntAsStr("no", index + 1);
        ctx.putIntAsStr("batAb", record.batAb);
        ctx.putIntAsStr("batR", record.batR);
        ctx.putIntAsStr("batHit", record.batHit);
        ctx.putIntAsStr("batRbi", record.batRbi);
        ctx.putIntAsStr("batBb", record.batBb);
        ctx.putIntAsStr("batSo", record.batSo);
    } else {
        ctx.putStr("no", side.getPitcherRole(*player));
        ctx.putStr("pitIp", record.getIpStr());
        ctx.putIntAsStr("pitHit", record.pitHit);
        ctx.putIntAsStr("pitR", record.pitR);
        ctx.putIntAsStr("pitBb", record.pitBb);
        ctx.putIntAsStr("pitK", record.pitK);
        ctx.putIntAsStr("pitHr", record.pitHr);
    }
    return UIManager::sharedManager()->getNode("qorLive.gameResultPlayerRecordRow", &ctx);
}

// Puts a new table into the container in place of the one before, then fills it with a row for
// each id of the chosen category. The list is looked up in the new table alone, since the other
// team's page carries the same tag.
void makeTable(const GameResultTeamSet& side, PlayerCategory category, Node* container) {
    const bool isFielder = category == PlayerCategory::FIELDER;
    NodeContext ctx;
    ctx.putInt("isFielder", isFielder);
    ctx.putInt("listTag", kListTag);
    Node* table = setView(container, "qorLive.gameResultPlayerRecordList", &ctx);
    fillList(NodeUtils::findNode(table, kListTag), isFielder ? side.fielderIds : side.pitcherIds,
             [&](int playerId, int index) { return makeRecordRow(side, playerId, isFielder, index); });
}

// Controls the box score and the return to the mode that played the game. The OK button or back
// key leads through goToBack to a request; the reply or a handled error lets the mode show its
// view, and changeView carries that view into a new main scene. stage_ records how far this has
// come and decides which messages still count.
class GameResultController : public KivController, public ApiCallbackProtocol, public ScrollLayerDelegate {
public:
    using KivController::process;

    bool init(NodeContext* ctx) override {
        gameResult_ = copySharedPtr<GameResult>(*ctx, "gameResult");
        if (!gameResult_) return false;
        const auto scoreBoard = copySharedPtr<ScoreBoard>(*ctx, "scoreBoard");
        // A result opened without a live score board falls back on an empty one.
        GameUtils::setContextForScoreBoard(ctx, *gameResult_, scoreBoard ? *scoreBoard : ScoreBoard());
        ctx->putInt("scrollLayerTag", kScrollLayerTag);
        ctx->putInt("pageControlTag", kPageControlTag);
        ctx->putInt("otherGameResultTag", kOtherGameTag);
        ctx->putHandler("okBtnHandler", {this, &GameResultController::onOkBtnClick});
        listenTo({MsgId::kBackKey, MsgId::kAsyncBuildFinished, MsgId::kRetry});
        // The game is over: the team's strength is now what the game has left of it.
        if (const auto& roster = gameResult_->roster;
            roster && roster->teamId == GameContext::getInstance()->getTeamId())
            StatusBar::storeRoster(roster);
        return true;
    }

    void onViewChanged() override {
        auto* pager = findNode<ScrollLayer>(kScrollLayerTag);
        // onViewChanged may be called more than once, and a pager that already has screens must
        // not get the three pages again.
        if (!pager || pager->getTotalScreens() > 0) return;
        pager->setDelegate(this);
        pager->addPage(getSummaryView());
        pager->addPage(getPlayerView(false));
        pager->addPage(getPlayerView(true));
        getOtherGameResultNode(findNode(kOtherGameTag));
    }

    void onMsg(const Msg& msg) override {
        KivController::onMsg(msg);
        if (msg.id == MsgId::kBackKey) onOkBtnClick();
        // A retry counts only while a request is out, and a finished build only once the answer
        // has been taken. At other stages these messages belong to something else and must not
        // move the screen.
        if (msg.id == MsgId::kRetry && stage_ == Stage::Asked) goToBack();
        if (msg.id == MsgId::kAsyncBuildFinished && stage_ == Stage::Answered) changeView();
    }

    void onExit() override {
        Popup::hideAll();
        KivController::onExit();
    }

    void scrollLayerScrolledToPageNumber(ScrollLayer* /*layer*/, int page) override {
        if (auto* dots = findNode<PageControl>(kPageControlTag)) dots->setCurrent(page);
    }

    void process(const JSONNode& reply) override {
        // The mode's view belongs to the main screen's document, so the UI manager is switched
        // before enter shows it. The look-up needs no null test, because goToBack sends a request
        // only after it has found the line.
        UIManager::sharedManager()->setSceneName(kMainDocument);
        GameReturn::find(gameResult_->gameType)->enter(reply);
        stage_ = Stage::Answered;
        // A view that was built at once would otherwise be swapped into this scene.
        if (KivScene::hasPendingView()) changeView();
    }

    // Returns false when the mode has no error handler or its handler declines; the live scene
    // then stays, so its document name is put back. A handled error counts as an answer: the
    // screen changes at once, or on kAsyncBuildFinished when a view is still being built.
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override {
        const auto handler = GameReturn::find(gameResult_->gameType)->processError;
        if (!handler) return false;
        UIManager* ui = UIManager::sharedManager();
        ui->setSceneName(kMainDocument);
        if (!handler(resultCode, errorParams)) {
            ui->setSceneName(LiveScene::kDocument);
            return false;
        }
        stage_ = Stage::Answered;
        if (!ui->isBuildingAsync()) changeView();
        return true;
    }

private:
    // Reading lasts until the request goes out, Asked until a reply or a handled error, Answered
    // until the main scene takes over. Leaving is final: goToBack does nothing from then on.
    enum class Stage { Reading, Asked, Answered, Leaving };

    // The pager is looked up when the button is pressed, not when the handler is made, because the
    // pages are built before they are in the pager.
    MenuHandler turnTo(int page) {
        return {this, [this, page] {
                    if (auto* pager = findNode<ScrollLayer>(kScrollLayerTag)) pager->moveToPage(page);
                }};
    }

    Node* getSummaryView() {
        NodeContext ctx;
        ctx.putInt("priority", touch_priority::kRow);
        ctx.putHandler("homeTeamBtnHandler", turnTo(kHomePage));
        ctx.putHandler("awayTeamBtnHandler", turnTo(kAwayPage));
        return makeGameSummary(*gameResult_, ctx);
    }

    Node* getPlayerView(bool home) {
        NodeContext ctx;
        ctx.putStr("badgeCode", gameResult_->getTeam(home).badgeCode);
        ctx.putStr("teamName", gameResult_->getTeam(home).teamName);
        ctx.putInt("listContainerTag", kListContainerTag);
        ctx.putInt("priority", touch_priority::kRow);
        ctx.putHandler("summaryBtnHandler", turnTo(kSummaryPage));
        ctx.putHandler("fielderBtnHandler", {this, [this, home] { updateTable(home, PlayerCategory::FIELDER); }});
        ctx.putHandler("pitcherBtnHandler", {this, [this, home] { updateTable(home, PlayerCategory::PITCHER); }});
        Node* page = UIManager::sharedManager()->getNode("gameResultPlayer", &ctx);
        makeTable(gameResult_->getSide(home), PlayerCategory::FIELDER, NodeUtils::findNode(page, kListContainerTag));
        return page;
    }

    void updateTable(bool home, PlayerCategory category) {
        // The search starts from the one page in question; from the whole view, the shared
        // container tag could lead to the other team's table.
        Node* page = findNode<ScrollLayer>(kScrollLayerTag)->getPages()[home ? kHomePage : kAwayPage];
        makeTable(gameResult_->getSide(home), category, NodeUtils::findNode(page, kListContainerTag));
    }

    // The ticker's entry for the other game in turn, in place of what `parent` showed; none without other games.
    Node* getOtherGameResultNode(Node* parent) {
        if (gameResult_->otherGameResults.empty()) return nullptr;
        const OtherGameResult& game = *gameResult_->otherGameResults[tickerIndex_];
        NodeContext ctx;
        ctx.putStr("homeBadgeCode", game.homeBadgeCode);
        ctx.putStr("homeTeamName", game.homeTeamName);
        ctx.putStr("awayBadgeCode", game.awayBadgeCode);
        ctx.putStr("awayTeamName", game.awayTeamName);
        ctx.putIntAsStr("homeScore", game.homeScore);
        ctx.putIntAsStr("awayScore", game.awayScore);
        // A tie leaves both flags false.
        ctx.putBool("bHomeWin", game.awayScore < game.homeScore);
        ctx.putBool("bAwayWin", game.homeScore < game.awayScore);
        ctx.putCallFunc("rollingCall", {this, &GameResultController::rollingOtherGameResult});
        return setView(parent, "qorLive.otherGameResult", &ctx);
    }

    void rollingOtherGameResult() {
        // With three games the index runs 0, 1, 2, 0. The size cannot be zero here, since the call
        // that leads here is put into the context only for a list with entries.
        tickerIndex_ = (tickerIndex_ + 1) % gameResult_->otherGameResults.size();
        getOtherGameResultNode(findNode(kOtherGameTag));
    }

    void onOkBtnClick() {
        // The experience popup comes first if there is anything to show, and goes on to goToBack
        // itself. Once a request has gone out it is skipped, so a second try does not show it
        // again.
        if (stage_ != Stage::Reading || gameResult_->playerExps.empty()) return goToBack();
        PlayerExpListPopup::create(gameResult_, {this, &GameResultController::goToBack});
    }

    // It may be called again whenever the last try has come to nothing.
    void goToBack() {
        // While a request or view change is under way, further presses are ignored; once the
        // screen is no longer changing, a press in Asked or Answered sends the request again.
        if (stage_ == Stage::Leaving || (stage_ != Stage::Reading && isScreenChanging())) return;
        const GameReturn* way = GameReturn::find(gameResult_->gameType);
        // A game type without a line needs no request and goes straight to the main scene.
        if (!way) return changeView();
        stage_ = Stage::Asked;
        way->request(this).send();
    }

    void changeView() {
        KivScene* scene = KivScene::running();
        // The stage is set to Leaving only after this test, so that a failure here leaves the way
        // open for another try.
        if (!scene) return assertionBox();
        stage_ = Stage::Leaving;
        // The view came with a main scene of its own.
        if (!scene->getNextView() && Director::sharedDirector()->hasPendingScene()) return;
        UIManager::sharedManager()->setSceneName(kMainDocument);
        // The pending view, which may be null, is passed to the main scene first and cleared from
        // the old scene afterwards; the other order would lose it.
        Director::sharedDirector()->replaceScene(MainScene::scene(scene->getNextView()));
        scene->setNextView(nullptr);
    }

    std::shared_ptr<GameResult> gameResult_;
    size_t tickerIndex_ = 0;
    Stage stage_ = Stage::Reading;
};

const ControllerRegister<GameResultController> kRegister("GameResultController");

}  // namespace
}  // namespace dugout
