#pragma once

#include <memory>
#include <optional>

#include "controller/ScreenController.h"
#include "model/PlayerTypes.h"

namespace dugout {

class TeamRoster;
struct PlayerFilter;
struct TeamPlayer;

// Two players of one category side by side, opened from a change screen. When one of them is in the first team and
// the other may take his place, the change is made here and the change screen saves it later.
class ComparePlayerController : public ScreenController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onMsg(const Msg& msg) override;

private:
    // The first team's player of the two, and the other.
    struct Exchange {
        const TeamPlayer* starter;
        const TeamPlayer* candidate;
    };

    std::optional<Exchange> getExchange() const;
    bool isChangeable() const;
    void showRecords(int containerTag, const TeamPlayer& player);
    void onBackBtnClick();
    void onChangeBtnClick();
    void onSaved(std::shared_ptr<TeamRoster> roster);

    std::shared_ptr<TeamRoster> roster_;
    std::shared_ptr<PlayerFilter> filter_;
    PlayerCategory category_ = PlayerCategory::FIELDER;
    const TeamPlayer* player1_ = nullptr;
    const TeamPlayer* player2_ = nullptr;
};

}  // namespace dugout
