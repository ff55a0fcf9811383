/*
 * Puts a strategy panel into a popup and saves its changes through the server. OK sends the
 * panel's state as a string, and the popup stays open until the reply arrives. Success and an
 * outdated tournament feed both close it with an alert.
 */
#include "popup/feed/TeamStrategyFeedPopup.h"

#include "api/GameApi.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/TeamRoster.h"
#include "node/team/StrategyPanels.h"

namespace dugout {
namespace {

constexpr int kPanelContainerTag = 20385;

}  // namespace

bool TeamStrategyFeedPopup::init(std::shared_ptr<TeamRoster> roster) {
    if (!roster || !Popup::init(true, 0, kCloseOnBack)) return false;
    roster_ = std::move(roster);
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    ctx.putInt("panelContainerTag", kPanelContainerTag);
    applyLayout("feed_tm_strategyPopup", &ctx);
    Node* container = findNode(kPanelContainerTag);
    // The panel is built for this container, so a layout without it makes init fail instead of
    // opening an empty popup.
    if (!container) return false;
    panel_ = TeamStrategyPanel::create(roster_, container, getPriorityForMenu(), {this, &TeamStrategyFeedPopup::onOk},
                                       {this, &TeamStrategyFeedPopup::onCancel});
    if (!panel_) return false;
    container->addChild(panel_);
    return true;
}

void TeamStrategyFeedPopup::onOk() {
    // With nothing changed there is no request and no alert.
    if (!panel_->isChanged()) return hide();
    GameApi::changeTournamentStrategy(panel_->toString(), {this}).send();
}

// The panel has already put back what it had before.
void TeamStrategyFeedPopup::onCancel() {
    hide();
}

void TeamStrategyFeedPopup::process(const JSONNode&) {
    hide();
    UIAlertPopup::popup("teamColorChangedPopup");
}

bool TeamStrategyFeedPopup::processError(const std::string& resultCode, const JSONNode&) {
    // Other errors are left to the caller, and the popup stays open.
    if (resultCode != "OLD_TOURNAMENT_FEED") return false;
    hide();
    UIAlertPopup::popup("oldTournamentFeedPopup");
    return true;
}

}  // namespace dugout
