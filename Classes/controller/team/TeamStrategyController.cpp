/*
 * Edits a roster's team strategy in a panel and saves it on request. `init` takes the roster and
 * sets a guard on the way out, `onViewChanged` puts the panel into the layout's container, and OK
 * sends the panel's text if it has changed. The panel keeps a backup: the reply to a save renews
 * it, and a confirmed discard restores it before the exit goes on.
 */
#include "api/GameApi.h"
#include "controller/team/TeamRosterController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "model/TeamRoster.h"
#include "node/ExitGuard.h"
#include "node/team/StrategyPanels.h"

namespace dugout {
namespace {

constexpr int kPanelContainerTag = 20352;
constexpr int kMenuPriority = -128;

class TeamStrategyController : public ScreenController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void process(const JSONNode& data) override;

private:
    void onOkClick();
    bool checkJob();
    void onDiscard();

    std::shared_ptr<TeamRoster> roster_;
    // Null until the container is found; `checkJob` takes that as nothing to lose.
    Ref<TeamStrategyPanel> panel_;
    ExitGuard* guard_ = nullptr;
};

const ControllerRegister<TeamStrategyController> kRegister("TeamStrategyController");

bool TeamStrategyController::init(NodeContext* ctx) {
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    const auto category = static_cast<PlayerCategory>(ctx->getInt("playerCategory"));
    ctx->putInt("panelContainerTag", kPanelContainerTag);
    // Has to be attached before the back button is set, which takes its handler from the guard.
    guard_ = ExitGuard::attach(this, {this, &TeamStrategyController::checkJob});
    putBtnHandler("mbBackBtn",
                  guard_->leaveBy([this, category] { TeamRosterController::changeView(roster_, category); }));
    return roster_ != nullptr;
}

void TeamStrategyController::onViewChanged() {
    Node* container = findNode(kPanelContainerTag);
    if (!container) return;
    panel_ = TeamStrategyPanel::create(roster_, container, kMenuPriority, {this, &TeamStrategyController::onOkClick});
    container->addChild(panel_);
}

void TeamStrategyController::onOkClick() {
    if (panel_->isChanged()) GameApi::changeTeamStrategy(panel_->toString(), {this}).send();
}

void TeamStrategyController::process(const JSONNode&) {
    // What was just saved becomes the state that a later discard goes back to.
    panel_->makeBackup();
    UIAlertPopup::popup("teamColorChangedPopup");
}

// True lets the exit go on at once. False holds it until `onDiscard` calls `proceed`; if the
// player declines, the edits stay.
bool TeamStrategyController::checkJob() {
    if (!panel_ || !panel_->isChanged()) return true;
    UIConfirmPopup::popup("teamColorExitConfirm", {this, &TeamStrategyController::onDiscard});
    return false;
}

void TeamStrategyController::onDiscard() {
    panel_->restoreBackup();
    Popup::hideAll();
    guard_->proceed();
}

}  // namespace
}  // namespace dugout
