/*
 * Takes a game between two players from the search for an opponent to the live scene. PvpWaitPopup
 * polls the server until it reports a match or the end of the search, and PvpSearchCompletePopup
 * then shows both teams and opens the loading screen. ChallengeLoadingController loads the live
 * scene's atlases, reports that to the server and repeats the report until the tactics arrive. A
 * game that is found at once skips both popups through ChallengeLoadingController::changeView.
 */
#include "controller/pvp/PvpPopups.h"

#include <algorithm>

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "controller/live/GameLoadingController.h"
#include "core/GameContext.h"
#include "engine/scene/Director.h"
#include "kiv/ui/UIManager.h"
#include "model/SimpleGameInfo.h"
#include "model/TacticInfo.h"
#include "model/Team.h"
#include "node/Poller.h"
#include "scene/LiveScene.h"

namespace dugout {
namespace {

constexpr int kWaitMsgTag = 20214;

const ControllerRegister<ChallengeLoadingController> kRegister("ChallengeLoadingController");

// Shared by both ways into loading. It also brings the game tip and the stored team up to date, so
// it should run once for each "PLAYING" reply.
std::shared_ptr<SimpleGameInfo> readGame(const JSONNode& reply) {
    GameContext* game = GameContext::getInstance();
    game->setGameTip(reply["gameTip"].asString());
    game->updateTeam(std::make_shared<Team>(reply["team"]), true);
    return std::make_shared<SimpleGameInfo>(reply["gameInfo"]);
}

void showLoading(const std::shared_ptr<SimpleGameInfo>& gameInfo) {
    NodeContext ctx;
    ctx.putSmartPtr("gameInfo", gameInfo);
    ScreenController::showViewAsync("challengeLoading", ctx);
}

}  // namespace

bool PvpWaitPopup::init(PvpMode mode, int64_t startTime, int refreshPeriod) {
    if (!Popup::init(true, 0, 0)) return false;
    mode_ = mode;
    refreshPeriod_ = refreshPeriod;
    const auto& team = GameContext::getInstance()->getTeam();
    NodeContext ctx;
    // No opponent is known yet, so the player's own team fills both the general and the home keys;
    // without a team they stay empty.
    for (const char* key : {"teamName", "homeTeamName"}) ctx.putStr(key, team ? team->teamName : std::string());
    for (const char* key : {"badgeCode", "homeBadgeCode"}) ctx.putStr(key, team ? team->badgeCode : std::string());
    ctx.putHandler("cancelBtnHandler", {this, &PvpWaitPopup::onCancel});
    applyLayout("otherTeamSearchPopup", &ctx);
    poller_ = Poller::attach(this, {this, &PvpWaitPopup::request});
    // The wait began when the server first answered, which may be a while ago.
    const int64_t waited = GameContext::getInstance()->getTime() - startTime;
    // The period is in seconds and the time waited in milliseconds. With a period of 5 and 2000 ms
    // gone, the first request follows after 3 s; with 7000 ms gone the difference is negative and
    // it is sent without delay.
    poller_->pollAfter(std::max(static_cast<float>(refreshPeriod_) - static_cast<float>(waited) / 1000, 0.f));
    return true;
}

void PvpWaitPopup::request() {
    // Polling and cancelling are the same request, told apart by cancelled_, so the reply to a
    // cancel also arrives in processPlay.
    const ApiCallback callback{this, &PvpWaitPopup::processPlay};
    if (mode_ == PvpMode::COMPETITION) {
        GameApi::playCompetition(false, cancelled_, callback).send();
    } else {
        GameApi::playPvp(cancelled_, callback).send();
    }
}

void PvpWaitPopup::onCancel() {
    // Must be set before the poll, which carries it to the server. The popup stays open until the
    // answer comes, and if a game was found in the meantime, "PLAYING" still leads into it.
    cancelled_ = true;
    poller_->pollNow();
}

void PvpWaitPopup::processPlay(const JSONNode& reply) {
    const std::string state = reply["state"].asString();
    // Either the search ran out or it was ended; both just close the popup.
    if (state == "TIMEOUT" || state == "FINISHED") {
        poller_->stop();
        hide();
    } else if (state == "WAIT") {
        if (!cancelled_) poller_->pollAfter(static_cast<float>(refreshPeriod_));
    } else if (state == "PLAYING") {
        poller_->stop();
        // From here on nothing of this popup is used, only the reply, so hiding it first does no
        // harm to what follows.
        hide();
        const auto gameInfo = readGame(reply);
        PvpSearchCompletePopup::create(gameInfo, reply["delay"].asFloat());
    }
}

bool PvpSearchCompletePopup::init(std::shared_ptr<SimpleGameInfo> gameInfo, float delay) {
    if (!Popup::init(true, 0, 0)) return false;
    gameInfo_ = std::move(gameInfo);
    NodeContext ctx;
    ctx.putStr("homeBadgeCode", gameInfo_->homeBadgeCode);
    ctx.putStr("homeTeamName", gameInfo_->homeTeamName);
    ctx.putStr("awayBadgeCode", gameInfo_->awayBadgeCode);
    ctx.putStr("awayTeamName", gameInfo_->awayTeamName);
    // No timer is started here: the delay and the call to proceed are handed to the layout
    // together.
    ctx.putFloat("delay", delay);
    ctx.putCallFunc("proceedCall", {this, &PvpSearchCompletePopup::proceed});
    applyLayout("otherTeamSearchCompletePopup", &ctx);
    return true;
}

void PvpSearchCompletePopup::proceed() {
    // gameInfo_ is a member, so it is passed on before the popup is hidden.
    showLoading(gameInfo_);
    hide();
}

void ChallengeLoadingController::changeView(const JSONNode& reply) {
    showLoading(readGame(reply));
}

bool ChallengeLoadingController::init(NodeContext* ctx) {
    gameInfo_ = ctx->getSmartPtr<SimpleGameInfo>("gameInfo");
    if (!gameInfo_) return false;
    ctx->putInt("waitMsgTag", kWaitMsgTag);
    // Subscribed in init, before onEnter starts the loading, so that no progress or completion
    // message is missed.
    listenTo({MsgId::kAtlasProgress, MsgId::kAtlasesLoaded, MsgId::kRetry});
    blockBack();
    return true;
}

void ChallengeLoadingController::onEnter() {
    ScreenController::onEnter();
    GameContext::getInstance()->updateTeamDelay();
    // Returns the number to load, which sets up the bar at 0; the later steps arrive as
    // kAtlasProgress messages.
    const int total = UIManager::sharedManager()->loadTextureAtlases(LiveScene::kDocument);
    GameLoadingController::updateProgressBar(*this, 0, total);
}

void ChallengeLoadingController::onMsg(const Msg& msg) {
    ScreenController::onMsg(msg);
    if (msg.id == MsgId::kAtlasProgress) {
        const auto& progress = msg.as<ProgressMsg>();
        GameLoadingController::updateProgressBar(*this, progress.loaded, progress.total);
    } else if (msg.id == MsgId::kAtlasesLoaded) {
        // Lets a retry through from now on. Before this point a retry must not call proceed, as it
        // would report pictures that are not loaded yet.
        loaded_ = true;
        setNodeVisible(kWaitMsgTag, true);
        proceed();
    } else if (msg.id == MsgId::kRetry && loaded_ && !ApiServer::getInstance()->hasWaitRequests()) {
        // The report failed and its error popup asks again: Back is blocked here, so it must.
        proceed();
    }
}

void ChallengeLoadingController::proceed() {
    const ApiCallback callback{this, &ChallengeLoadingController::processLoadingComplete,
                               &ChallengeLoadingController::processError};
    // The game's type chooses the call, since both modes share this screen.
    if (gameInfo_->gameType == "PVP") {
        GameApi::notifyPvpLoadingComplete(callback).send();
    } else {
        GameApi::notifyCompetitionLoadingComplete(callback).send();
    }
}

void ChallengeLoadingController::processLoadingComplete(const JSONNode& reply) {
    const std::string state = reply["state"].asString();
    if (state == "LOADING") {
        // Keeps the pause between 0 and the longest wait, whatever period the server sends.
        const float delay = std::clamp(reply["refreshPeriod"].asFloat(), 0.f, Poller::kLongestWait);
        // proceed reports again and its reply comes back here, so the loop goes on until the state
        // is no longer "LOADING".
        scheduleOnce("loadingComplete", delay, [this] { proceed(); });
    } else if (state == "TACTIC") {
        // The choice of key players belongs to the live scene, which takes over with the tactics
        // from this reply.
        Director::sharedDirector()->replaceScene(LiveScene::create(std::make_shared<TacticInfo>(reply["tacticInfo"])));
    } else {
        // A state that leads nowhere would hold the player here for good, since this screen cannot be left.
        processError(state, reply);
    }
}

// Whatever went wrong, the game cannot go on: back to the main screen, without a popup.
bool ChallengeLoadingController::processError(const std::string&, const JSONNode&) {
    showView("mainLayer");
    return true;
}

}  // namespace dugout
