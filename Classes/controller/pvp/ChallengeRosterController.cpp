/*
 * Shows one roster screen for two modes and lets the player load the main roster into it or go
 * back to the mode's own screen. The mode is decided in init by the dynamic type of the roster
 * handed over: a CompetitionRoster means competition, any other PvpRoster means challenge. From
 * then on the methods branch on whether competition_ is set, and that choice picks the server call
 * and the next view. Loading and Back both ask the server first, and the reply builds the new
 * screen.
 */
#include "api/GameApi.h"
#include "controller/pvp/ChallengeController.h"
#include "controller/pvp/CompetitionController.h"
#include "controller/team/TeamRosterController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "model/TeamRoster.h"

namespace dugout {
namespace {

// The roster that the challenge or the competition keeps for itself: it can be loaded from the main one, and Back
// returns to the mode's screen with fresh data. A locked competition roster can be neither loaded nor changed.
class EventRosterController : public TeamRosterController {
public:
    bool init(NodeContext* ctx) override {
        // The context holds the roster under its base type, so the lookup must use TeamRoster and
        // cast down afterwards. A missing roster, or one that is not a PvpRoster, makes init fail.
        roster_ = std::dynamic_pointer_cast<PvpRoster>(ctx->getSmartPtr<TeamRoster>("roster"));
        if (!roster_) return false;
        // Set before the base init, so that an override reached from there, such as useMenuBar,
        // already sees the right mode and lock.
        competition_ = std::dynamic_pointer_cast<CompetitionRoster>(roster_);
        if (!TeamRosterController::init(ctx)) return false;
        if (!isLocked()) {
            ctx->putInt("enableListBtn", 1);
            ctx->putInt("enableLoadBtn", 1);
            ctx->putHandler("loadBtnHandler", {this, &EventRosterController::onLoadBtnClick});
        }
        putBtnHandler("mbBackBtn", &EventRosterController::onBackBtnClick);
        return true;
    }

    void onViewChanged() override {
        // The flag is cleared in the roster itself as it is read, so a second call for the same
        // roster shows no second notice.
        if (!std::exchange(roster_->autoLoaded, false)) return;
        UIAlertPopup::create("challengeRosterAutoLoadedPopup", MenuHandler([](Node*) { Popup::hideTopMost(); }));
    }

private:
    bool isLocked() const { return competition_ && competition_->lock; }

    void useMenuBar(const NodeContext& ctx) override {
        if (!competition_) return TeamRosterController::useMenuBar(ctx);
        if (!isLocked()) useRightButton("rosterChangeBtn");
    }

    void onLoadBtnClick() {
        UIConfirmPopup::popup("challengeRosterLoadConfirm",
                              {this, [this] {
                                   const ApiCallback callback{this, &EventRosterController::processLoad};
                                   if (competition_) {
                                       GameApi::loadCompetitionRoster(callback).send();
                                   } else {
                                       GameApi::loadPvpRoster(callback).send();
                                   }
                               }});
    }

    void processLoad(const JSONNode& reply) {
        Popup::hideAll();
        NodeContext ctx;
        if (competition_) {
            ctx.putSmartPtr("roster", std::shared_ptr<TeamRoster>(std::make_shared<CompetitionRoster>(reply)));
            showViewAsync("competitionRoster", ctx);
        } else {
            // Stored as shared_ptr<TeamRoster>, the type under which init looks it up; the mode is
            // recovered there by casting.
            ctx.putSmartPtr("roster", std::shared_ptr<TeamRoster>(std::make_shared<PvpRoster>(reply)));
            showViewAsync("challengeRoster", ctx);
        }
    }

    void onBackBtnClick() {
        if (competition_) {
            GameApi::getCompetitionInfo({this, &EventRosterController::processCompetitionInfo}).send();
        } else {
            GameApi::getPvpInfo({this, &EventRosterController::processPvpInfo}).send();
        }
    }

    void processPvpInfo(const JSONNode& reply) { ChallengeController::changeView(reply); }
    void processCompetitionInfo(const JSONNode& reply) { CompetitionController::changeView(reply); }

    std::shared_ptr<PvpRoster> roster_;
    // Null in the challenge; otherwise it points to the same object as roster_.
    std::shared_ptr<CompetitionRoster> competition_;
};

// Both names create the same class, since the roster's type and not the registered name selects
// the mode.
const ControllerRegister<EventRosterController> kRegisterChallenge("ChallengeRosterController");
const ControllerRegister<EventRosterController> kRegisterCompetition("CompetitionRosterController");

}  // namespace
}  // namespace dugout
