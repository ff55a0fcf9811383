#include <algorithm>

#include "api/GameApi.h"
#include "controller/clan/ClanController.h"
#include "controller/main/MainLayerController.h"
#include "kiv/popup/Popup.h"
#include "node/Poller.h"

namespace dugout {
namespace {

// Asking again at once, as a missing delay would have it, only keeps the server busy.
constexpr int kMinCheckDelay = 1;

// Waits while the server plays a clan game, asking again every `checkDelay` seconds.
class ClanGameLoadingController : public ClanController {
public:
    bool init(NodeContext* ctx) override {
        checkDelay_ = std::max(ctx->getInt("checkDelay"), kMinCheckDelay);
        poller_ = Poller::attach(this, {this, &ClanGameLoadingController::request},
                                 {this, &ClanGameLoadingController::giveUp});
        poller_->pollAfter(static_cast<float>(checkDelay_));
        return true;
    }

    void process(const JSONNode& reply) override {
        if (reply.getString("type") == "PLAYING") return poller_->pollAfter(static_cast<float>(checkDelay_));
        // A state that leads to no screen leaves the wait stranded, and the poller gives it up.
        changeView(reply, true, false);
    }

private:
    void request() { GameApi::getClanGame({this, &ClanGameLoadingController::process}).send(); }

    // The loading panel holds the back key, so an error without a retry leads to the main screen, whose clan button
    // comes back to the game.
    static void giveUp() {
        Popup::hideAll();
        MainLayerController::goToMain();
    }

    Poller* poller_ = nullptr;
    int checkDelay_ = kMinCheckDelay;
};

const ControllerRegister<ClanGameLoadingController> kRegister("ClanGameLoadingController");

}  // namespace
}  // namespace dugout
