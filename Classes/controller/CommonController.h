#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Layer.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

class HttpRequest;
class JSONNode;

// The heartbeat of a scene, and its first child. Before any other update it delivers delayed messages and replies and
// moves the game's clock on. It also gives the back key to the topmost popup or to the screen.
class CommonController : public Layer, public MsgListenerProtocol {
public:
    // With `refreshEnabled` it renews the session after the game has been in the background.
    static CommonController* controller(bool refreshEnabled = false) { return make<CommonController>(refreshEnabled); }
    bool init(bool refreshEnabled);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;

private:
    void onMsg(const Msg& msg);
    void refreshSessionIfDue();
    void processAuthRefresh(const JSONNode& data);

    int64_t lastTick_ = 0;
    bool refreshEnabled_ = false;
    // Expires with the answer, of whatever kind that is.
    std::weak_ptr<HttpRequest> refreshInFlight_;
};

}  // namespace dugout
