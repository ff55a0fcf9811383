#pragma once

#include "controller/league/LeagueController.h"
#include "model/league/LeagueAwards.h"

namespace dugout {

// The season's leaders: four boards of fielders, or four of pitchers.
class LeaguePlayerRankController : public LeagueController {
public:
    static void changeView(const JSONNode& reply, PlayerCategory category);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

private:
    void changeView(PlayerCategory category);

    std::shared_ptr<LeagueRanks> ranks_;
    PlayerCategory category_ = PlayerCategory::FIELDER;
};

}  // namespace dugout
