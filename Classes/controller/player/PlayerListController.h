#pragma once

#include <memory>

#include "controller/ScreenController.h"
#include "model/TeamPlayer.h"

namespace dugout {

class TeamRoster;
struct PlayerListOption;
struct PlayerRecord;

// The own roster as a table: one category at a time, stats or season records, sorted by any column and filtered. The
// option carries the list's state to a player's profile and back.
class PlayerListController : public ScreenController {
public:
    // Shows the view "playerList" at once.
    static void show(const std::shared_ptr<TeamRoster>& roster, const std::shared_ptr<PlayerListOption>& option);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

    // Null for a player without a record of the kind on show.
    const PlayerRecord* getPlayerRecord(int playerId) const;
    // The scroll position of the table. `setListPosition` with (0, 0) returns to the top.
    Vec2 getListPosition();
    void setListPosition(Vec2 position);

private:
    void onFielderBtnClick() { onCategoryBtnClick(PlayerCategory::FIELDER); }
    void onPitcherBtnClick() { onCategoryBtnClick(PlayerCategory::PITCHER); }
    void onCategoryBtnClick(PlayerCategory category);
    void onLeftBtnClick();
    void onRightBtnClick();
    void onLadderBtnClick(Node* sender);
    void onFilterBtnClick();
    void onFilterChanged();
    void onTableHeaderClick(Node* cell);
    void onTableRowClick(Node* row);
    void onBackBtnClick();

    void selectPlayers();
    void sortPlayers();
    void refresh();
    void updateHeader(int sortIndex);
    void updateBody(int sortIndex);

    std::shared_ptr<TeamRoster> roster_;
    std::shared_ptr<PlayerListOption> option_;
    TeamPlayerList players_;
};

}  // namespace dugout
