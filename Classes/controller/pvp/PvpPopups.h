#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "controller/ScreenController.h"
#include "kiv/popup/Popup.h"

namespace dugout {

class Poller;
struct SimpleGameInfo;

enum class PvpMode { CHALLENGE, COMPETITION };

// While the server looks for an opponent: asks again every refresh period, and gives up on Cancel. A reply that comes
// after the popup has gone calls nothing.
class PvpWaitPopup : public Popup, public ApiCallbackProtocol {
public:
    static PvpWaitPopup* create(PvpMode mode, int64_t startTime, int refreshPeriod) {
        return make<PvpWaitPopup>(mode, startTime, refreshPeriod);
    }
    bool init(PvpMode mode, int64_t startTime, int refreshPeriod);

private:
    void request();
    void onCancel();
    void processPlay(const JSONNode& reply);

    PvpMode mode_ = PvpMode::CHALLENGE;
    int refreshPeriod_ = 0;
    // Once Cancel has been pressed, a "WAIT" or a retry never asks again.
    bool cancelled_ = false;
    Poller* poller_ = nullptr;
};

// Both teams, for a moment, and then the loading of the game.
class PvpSearchCompletePopup : public Popup {
public:
    static PvpSearchCompletePopup* create(std::shared_ptr<SimpleGameInfo> gameInfo, float delay) {
        return make<PvpSearchCompletePopup>(std::move(gameInfo), delay);
    }
    bool init(std::shared_ptr<SimpleGameInfo> gameInfo, float delay);

private:
    void proceed();

    std::shared_ptr<SimpleGameInfo> gameInfo_;
};

// Loads the match viewer's pictures, reports it and waits for the choice of key players.
class ChallengeLoadingController : public ScreenController {
public:
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;
    void onEnter() override;
    void onMsg(const Msg& msg) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void proceed();
    void processLoadingComplete(const JSONNode& reply);

    std::shared_ptr<SimpleGameInfo> gameInfo_;
    bool loaded_ = false;
};

}  // namespace dugout
