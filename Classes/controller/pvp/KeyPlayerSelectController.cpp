/*
 * Lets the player pick a key player within a time limit and takes both choices to the server. Each
 * turn is its own instance of the screen: the first passes its choice and the shared tacticInfo_
 * to the second, which sends both numbers. After sending, or when time runs out, the screen is
 * locked and waits for the result, polling while the server answers "PLAYING". "FINISHED" opens
 * the result view, and an error or an unknown state returns to the main scene. locked_, polling_,
 * sentTactic_ and answered_ decide what a click, a frame or a retry may still do.
 */
#include <algorithm>

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "controller/ScreenController.h"
#include "core/GameContext.h"
#include "engine/scene/Director.h"
#include "kiv/popup/Popup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "model/TacticInfo.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "node/Poller.h"
#include "scene/MainScene.h"
#include "util/ListUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20215;
constexpr int kCountDown1Tag = 20216;
constexpr int kCountDown2Tag = 20217;

int64_t now() {
    return GameContext::getInstance()->getTime();
}

// The key players of a game between two people, in two turns: one of the team's own, then a guess at the opponent's.
// Both go to the server together; then the result is awaited.
class KeyPlayerSelectController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        // The live scene hands the record over by its address, the first turn as a shared pointer.
        tacticInfo_ = ctx->containsSmartPtr("tacticInfo") ? ctx->getSmartPtr<TacticInfo>("tacticInfo")
                                                          : copySharedPtr<TacticInfo>(*ctx, "tacticInfo");
        if (!tacticInfo_) return false;
        turn_ = ctx->getInt("turn");
        myTacticNo_ = ctx->getInt("myTacticNo");
        // Both turns count down to the same endTime, so the second turn has just the time that the
        // first one left.
        remaining_ = std::max<int64_t>(tacticInfo_->endTime - now(), 0);
        // Opened too late, the screen starts locked, and onViewChanged then begins the wait for
        // the result.
        locked_ = remaining_ == 0;
        const bool home = showsHome();
        ctx->putStr("teamName", home ? tacticInfo_->homeTeamName : tacticInfo_->awayTeamName);
        ctx->putStr("badgeCode", home ? tacticInfo_->homeBadgeCode : tacticInfo_->awayBadgeCode);
        ctx->putIntAsStr("countDown", remaining_ / 1000);
        ctx->putInt("turn", turn_);
        ctx->putInt("listTag", kListTag);
        ctx->putInt("countDown1Tag", kCountDown1Tag);
        ctx->putInt("countDown2Tag", kCountDown2Tag);
        blockBack();
        listenTo({MsgId::kRetry});
        return true;
    }

    void onViewChanged() override {
        const bool home = showsHome();
        fillList(findNode(kListTag), home ? tacticInfo_->homeTactics : tacticInfo_->awayTactics,
                 [this, home](const KeyPlayerTactic& offer, int index) { return makeSlot(home, offer, index + 1); });
        // Matches the number that init already put in the layout, so update leaves the text alone
        // until the second changes.
        shownSeconds_ = remaining_ / 1000;
        scheduleUpdate();
        // update cannot do this, because it calls timeUp only while locked_ is false and init has
        // already set it.
        if (remaining_ == 0) timeUp();
    }

    void onExit() override {
        Popup::hideAll();
        ScreenController::onExit();
    }

    void update(float) override {
        remaining_ = std::max<int64_t>(tacticInfo_->endTime - now(), 0);
        // timeUp sets locked_, so this runs once, and not at all after a choice was sent.
        if (remaining_ == 0 && !locked_) timeUp();
        // exchange returns the old second and stores the new one. Going from 10000 to 9983 ms
        // compares 10 with 9 and rewrites both countdowns; from 9983 to 9966 nothing changes.
        if (std::exchange(shownSeconds_, remaining_ / 1000) != remaining_ / 1000) {
            for (const int tag : {kCountDown1Tag, kCountDown2Tag}) setText(tag, std::to_string(remaining_ / 1000));
        }
        // pollPeriod_ is in seconds and the clock in milliseconds. The product is taken in 64 bits
        // so that a long period cannot overflow an int.
        if (polling_ && now() - lastPoll_ >= int64_t{pollPeriod_} * 1000) requestResult();
    }

private:
    // The player's own team first, then the opponent.
    bool showsHome() const { return (turn_ == 0) == tacticInfo_->home; }
    bool isPvp() const { return tacticInfo_->gameType == "PVP"; }

    Node* makeSlot(bool home, const KeyPlayerTactic& offer, int number) {
        // The offer names its player by offer.first; one that is not found on that side yields no
        // slot.
        const auto player = tacticInfo_->findPlayer(home, offer.first);
        if (!player) return nullptr;
        NodeContext ctx;
        ctx.putPtr("player", static_cast<Player*>(player.get()));
        ctx.putStr("title", offer.second->title);
        int lineNo = 0;
        for (const std::string& line : KivUtils::getLines(offer.second->descr))
            ctx.putStr(KivUtils::format("descr%d", ++lineNo), line);
        // This number, index + 1, is what onTacticClick reads back from the sender's tag and what
        // is finally sent as the choice.
        ctx.putInt("menuTag", number);
        ctx.putHandler("touchHandler", {this, &KeyPlayerSelectController::onTacticClick});
        return UIManager::sharedManager()->getNode("keyPlayerSlot", &ctx);
    }

    void onTacticClick(Node* sender) {
        if (remaining_ == 0 || locked_ || !sender) return;
        const int number = sender->getTag();
        // The first choice is not sent yet but travels in the context to the second turn. If time
        // runs out there, timeUp only asks for the result, so neither choice reaches the server.
        if (turn_ == 0) {
            NodeContext ctx;
            ctx.putSmartPtr("tacticInfo", tacticInfo_);
            ctx.putInt("turn", 1);
            ctx.putInt("myTacticNo", number);
            showView("keyPlayerSelect", &ctx);
            return;
        }
        // Set before sending, so a second click is ignored and the end of the countdown no longer
        // starts timeUp.
        locked_ = true;
        polling_ = false;
        otherTacticNo_ = number;
        sentTactic_ = true;
        Popup::create(false, 0, 0);
        sendTactic();
    }

    void sendTactic() {
        const ApiCallback callback{this, &KeyPlayerSelectController::processResult,
                                   &KeyPlayerSelectController::processError};
        if (isPvp()) {
            GameApi::setPvpTactic(myTacticNo_, otherTacticNo_, callback).send();
        } else {
            GameApi::setCompetitionTactic(myTacticNo_, otherTacticNo_, callback).send();
        }
    }

    // Nothing was chosen in time: the server plays without.
    void timeUp() {
        locked_ = true;
        Popup::create(false, 0, 0);
        // With lastPoll_ and pollPeriod_ both 0 the condition in update holds at once, so the
        // first request goes out on the next frame.
        polling_ = true;
        lastPoll_ = 0;
        pollPeriod_ = 0;
    }

    void requestResult() {
        // Keeps update from sending a second request while this one is under way; processResult
        // turns polling on again if the game is still being played.
        polling_ = false;
        const ApiCallback callback{this, &KeyPlayerSelectController::processResult,
                                   &KeyPlayerSelectController::processError};
        if (isPvp()) {
            GameApi::getPvpResult(callback).send();
        } else {
            GameApi::getCompetitionResult(callback).send();
        }
    }

    void processResult(const JSONNode& reply) {
        // From now on the server is known to have the choice, so a retry asks for the result
        // instead of sending the choice again.
        answered_ = true;
        const std::string state = reply["state"].asString();
        if (state == "PLAYING") {
            // The server's period is held between 0 and the longest wait, so an odd value can
            // neither go negative nor stall the screen.
            pollPeriod_ = std::clamp(reply["refreshPeriod"].asInt(), 0, static_cast<int>(Poller::kLongestWait));
            lastPoll_ = now();
            polling_ = true;
        } else if (state == "FINISHED") {
            GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), true);
            auto gameResult = std::make_shared<GameResult>(reply["gameResult"]);
            NodeContext ctx;
            // This is the address of a local shared pointer, so the receiving screen has to take
            // its own copy before showView returns.
            ctx.putPtr("gameResult", &gameResult);
            showView("liveRoster", &ctx);
        } else {
            // A state that leads nowhere would leave the choice locked for good.
            processError(state, reply);
        }
    }

    // The game cannot go on: back to the main scene, whose document must be current first or it shows nothing.
    bool processError(const std::string&, const JSONNode&) override {
        UIManager::sharedManager()->setSceneName("qor");
        Director::sharedDirector()->replaceScene(MainScene::scene());
        return true;
    }

    // A transfer that failed is sent again from its error popup, so that the choice never hangs.
    void onMsg(const Msg& msg) override {
        ScreenController::onMsg(msg);
        // A retry matters only once the screen waits for the server, and not while requests are
        // still pending, which would double them.
        if (msg.id != MsgId::kRetry || !locked_ || ApiServer::getInstance()->hasWaitRequests()) return;
        // Sent but unanswered means the choice itself may be lost, so it goes out again; in the
        // other cases the result is what is missing.
        if (sentTactic_ && !answered_) return sendTactic();
        requestResult();
    }

    std::shared_ptr<TacticInfo> tacticInfo_;
    int turn_ = 0;
    int myTacticNo_ = 0;
    int otherTacticNo_ = 0;
    bool sentTactic_ = false, answered_ = false;
    bool locked_ = false;
    int64_t remaining_ = 0;
    // -1 is no possible second, as remaining_ is never below 0.
    int64_t shownSeconds_ = -1;
    bool polling_ = false;
    int64_t lastPoll_ = 0;
    int pollPeriod_ = 0;
};

const ControllerRegister<KeyPlayerSelectController> kRegister("KeyPlayerSelectController");

}  // namespace
}  // namespace dugout
