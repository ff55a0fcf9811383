#pragma once

#include "controller/RosterController.h"

namespace dugout {

// The player's own roster, with the ways into every edit of it. The challenge and the competition derive theirs from
// it.
class TeamRosterController : public RosterController {
public:
    // The main roster becomes the game's current one. That of the challenge or the competition is only shown.
    static void changeView(const std::shared_ptr<TeamRoster>& roster, PlayerCategory category,
                           const std::string& linkData = {});
    static void changeView(const JSONNode& data, PlayerCategory category, const std::string& linkData = {});
    // Fetches the main roster and shows its fielders, unless `sender` is gone by then.
    static void request(Trackable* sender);
    // The way back from an editing screen: shows the roster's view at once.
    static void returnTo(const std::shared_ptr<TeamRoster>& roster, PlayerCategory category);

    bool init(NodeContext* ctx) override;

protected:
    void onCardClick(Node* sender) override;
    // Called by `init`: the centre buttons "rosterMenu" and the change button. `ctx` holds their handlers.
    virtual void useMenuBar(const NodeContext& ctx);

private:
    void onAutoBtnClick();
    void onAutoConfirm();
    void onStorageBtnClick();
    void onListBtnClick();
    void onChangeBtnClick();
};

}  // namespace dugout
