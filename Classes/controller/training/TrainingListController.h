#pragma once

#include "controller/ScreenController.h"
#include "kiv/node/LazyListRow.h"
#include "model/TeamPlayer.h"

namespace dugout {

struct InstructInfo;
struct TrainingOption;

// A player of the training list.
class TrainingListRow : public LazyListRow {
public:
    static TrainingListRow* create(std::shared_ptr<TeamPlayer> player, int maxInstructCnt, bool isSelected) {
        return make<TrainingListRow>(std::move(player), maxInstructCnt, isSelected);
    }
    bool init(std::shared_ptr<TeamPlayer> player, int maxInstructCnt, bool isSelected);

    const std::shared_ptr<TeamPlayer>& getPlayer() const { return player_; }
    void setPlayer(std::shared_ptr<TeamPlayer> player) { player_ = std::move(player); }
    bool isSelected() const { return isSelected_; }
    // Builds the row again with the new mark, or for the first time.
    void setSelected(bool selected);

protected:
    void lazyInit() override;

private:
    std::shared_ptr<TeamPlayer> player_;
    int maxInstructCnt_ = 0;
    bool isSelected_ = false;
};

// The second step of a training: a player, one of his ratings, and the start.
class TrainingListController : public ScreenController {
public:
    // Opens the list for that slot; with a player id other than 0, that player is chosen and shown in the middle.
    static void changeView(const std::shared_ptr<InstructInfo>& info, const std::shared_ptr<TrainingOption>& option,
                           int slotNo, int playerId);
    static void putView(NodeContext& ctx, const std::shared_ptr<InstructInfo>& info,
                        const std::shared_ptr<TrainingOption>& option, int slotNo);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

    const TeamPlayerList& getPlayers() const { return players_; }
    const std::shared_ptr<TeamPlayer>& getSelectedPlayer() const { return selected_; }
    const std::string& getSelectedStat() const { return selectedStat_; }

private:
    void fillPlayers();
    void sortPlayers();
    void refresh(bool keep);
    void refreshRightPanel();
    void updateStartBtn();
    void alignSelectedRow();

    void onHeaderClick(Node* cell);
    void onSlotClick(Node* row);
    void onStatBtnClick(Node* radio);
    void onFilterBtnClick();
    void onFilterChanged();
    void onStartBtnClick();
    void onStartConfirm();
    void processStart(const JSONNode& data);
    void onResetBtnClick();
    void processReset(const JSONNode& data);
    void onBackBtnClick();

    std::shared_ptr<InstructInfo> info_;
    std::shared_ptr<TrainingOption> option_;
    int slotNo_ = 0;
    TeamPlayerList players_;
    std::shared_ptr<TeamPlayer> selected_;
    std::string selectedStat_;
};

}  // namespace dugout
