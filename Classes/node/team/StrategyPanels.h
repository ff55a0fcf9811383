#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "model/Strategy.h"

// The editors of players' strategies. A radio button's tag is its value. Neither panel sends anything, and neither adds
// itself to `parent`, which is only the reference for its position.
namespace dugout {

class TeamRoster;
class TeamStrategySlot;
struct TeamPlayer;

// One tendency at a time for the whole first team, 880x460. It changes the roster's players in place.
class TeamStrategyPanel : public Node {
public:
    static TeamStrategyPanel* create(std::shared_ptr<TeamRoster> roster, Node* parent, int priority, MenuHandler onOk,
                                     MenuHandler onCancel = {}) {
        return make<TeamStrategyPanel>(std::move(roster), parent, priority, std::move(onOk), std::move(onCancel));
    }
    bool init(std::shared_ptr<TeamRoster> roster, Node* parent, int priority, MenuHandler onOk, MenuHandler onCancel);

    // Since the last backup.
    bool isChanged() const;
    void makeBackup();
    void restoreBackup();
    // The first team's strategies as the requests send them.
    std::string toString() const;

private:
    void showTab(const std::string& attr, bool ofFielders);
    void onHeaderClick(Node* sender);
    void onResetClick();
    void updateValues();

    std::shared_ptr<TeamRoster> roster_;
    int priority_ = 0;
    std::string attr_;
    std::vector<TeamStrategySlot*> rows_;
    std::vector<std::pair<std::shared_ptr<TeamPlayer>, Strategy>> backup_;
};

// All tendencies of one player, 636x484. It works on a copy, which OK gives to the player.
class PlayerStrategyPanel : public Node {
public:
    // OK without a change counts as Cancel.
    static PlayerStrategyPanel* create(std::shared_ptr<TeamPlayer> player, Node* parent, MenuHandler onOk,
                                       MenuHandler onCancel) {
        return make<PlayerStrategyPanel>(std::move(player), parent, std::move(onOk), std::move(onCancel));
    }
    bool init(std::shared_ptr<TeamPlayer> player, Node* parent, MenuHandler onOk, MenuHandler onCancel);

private:
    void onResetClick();
    void onOkClick();
    void updateMenus();

    std::shared_ptr<TeamPlayer> player_;
    Strategy strategy_;
    MenuHandler onOk_;
    MenuHandler onCancel_;
};

}  // namespace dugout
