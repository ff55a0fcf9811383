#pragma once

#include "controller/ScreenController.h"
#include "popup/team/NamePopups.h"

namespace dugout {

class ExitGuard;
struct TeamDetailInfo;

// The player's own team. A new badge and changed equipment show at once, and are saved before any way out.
class TeamInfoController : public ScreenController, public ChangeGreetingPopupDelegate {
public:
    static void changeView(const JSONNode& data);
    // Fetches the team's page and shows it.
    static void request();

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onMsg(const Msg& msg) override;
    void onGreetingChanged(const std::string& greeting) override;

private:
    // The codes of the items in use, and the badge.
    using Outfit = std::pair<std::string, std::string>;

    void putEnergyExtension(NodeContext& ctx) const;
    void onTeamNameClick();
    void onGreetingClick();
    void onBadgeClick(Node* sender);
    void onItemClick(Node* sender);
    void onUseItemClick(Node* sender);
    void showInventory();
    void onEquipmentChanged();
    void showTeamInBar();

    Outfit getOutfit() const;
    bool updateJob();

    std::shared_ptr<TeamDetailInfo> info_;
    Outfit saved_;
    ExitGuard* guard_ = nullptr;
};

}  // namespace dugout
