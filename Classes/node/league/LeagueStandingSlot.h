#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace dugout {

struct LeagueTeam;

// A row of the league table. The place that it shows is its team's `prevRank`.
class LeagueStandingSlot : public Node {
public:
    static LeagueStandingSlot* create(std::shared_ptr<LeagueTeam> team) {
        return make<LeagueStandingSlot>(std::move(team));
    }
    bool init(std::shared_ptr<LeagueTeam> team);

    const std::shared_ptr<LeagueTeam>& getTeam() const { return team_; }
    void setTeam(std::shared_ptr<LeagueTeam> team) { team_ = std::move(team); }
    int getTeamId() const;
    // A rebuilt row stays where it was.
    void refresh(bool rebuild);

private:
    std::shared_ptr<LeagueTeam> team_;
};

}  // namespace dugout
