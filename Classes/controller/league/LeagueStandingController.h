#pragma once

#include "controller/league/LeagueController.h"
#include "model/league/League.h"

namespace dugout {

// A screen with the league table. The rows start in the previous order and slide to their places, the top one first.
class LeagueStandingController : public LeagueController {
public:
    bool init(NodeContext* ctx) override;

protected:
    // What games behind are counted from.
    virtual float getTopWinScore() const { return findTeamByRank(1)->winScore; }
    virtual void onStandingClick(Node* /*row*/) {}

    // Call it once the view is whole.
    void initList();
    LeagueTeam* findTeamByRank(int rank) const { return teamList_->findBy(&LeagueTeam::rank, rank); }
    LeagueTeam* findTeamByPrevRank(int rank) const { return teamList_->findBy(&LeagueTeam::prevRank, rank); }

    std::shared_ptr<League> league_;
    std::shared_ptr<LeagueTeamList> teamList_;

private:
    void animateSlots();
    void moveSlot(LeagueTeam& team, int place);
    void onMoveFinished();
    float heightOfPlace(int place, const Node& row) const;

    int settlingRank_ = 1;
    int runningMoves_ = 0;
};

}  // namespace dugout
