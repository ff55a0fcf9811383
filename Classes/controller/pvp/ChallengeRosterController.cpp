#include "api/GameApi.h"
#include "controller/pvp/ChallengeController.h"
#include "controller/team/TeamRosterController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "model/TeamRoster.h"

namespace dugout {
namespace {

// The challenge's own roster: it can be loaded from the main one, and Back returns to the challenge with fresh data.
class ChallengeRosterController : public TeamRosterController {
public:
    bool init(NodeContext* ctx) override {
        if (!TeamRosterController::init(ctx)) return false;
        roster_ = std::dynamic_pointer_cast<PvpRoster>(getRoster());
        if (!roster_) return false;
        ctx->putHandler("loadBtnHandler", {this, &ChallengeRosterController::onLoadBtnClick});
        putBtnHandler("mbBackBtn", &ChallengeRosterController::onBackBtnClick);
        return true;
    }

    void onViewChanged() override {
        TeamRosterController::onViewChanged();
        if (!std::exchange(roster_->autoLoaded, false)) return;
        UIAlertPopup::create("challengeRosterAutoLoadedPopup", MenuHandler([](Node*) { Popup::hideTopMost(); }));
    }

private:
    void onLoadBtnClick() {
        UIConfirmPopup::popup("challengeRosterLoadConfirm",
                              {this, [this] {
                                   GameApi::loadPvpRoster({this, &ChallengeRosterController::processLoad}).send();
                               }});
    }

    void processLoad(const JSONNode& reply) {
        Popup::hideAll();
        NodeContext ctx;
        ctx.putSmartPtr("roster", std::shared_ptr<TeamRoster>(std::make_shared<PvpRoster>(reply)));
        showViewAsync("challengeRoster", ctx);
    }

    void onBackBtnClick() {
        GameApi::getPvpInfo({this, [](const JSONNode& reply) { ChallengeController::changeView(reply); }}).send();
    }

    std::shared_ptr<PvpRoster> roster_;
};

const ControllerRegister<ChallengeRosterController> kRegister("ChallengeRosterController");

}  // namespace
}  // namespace dugout
