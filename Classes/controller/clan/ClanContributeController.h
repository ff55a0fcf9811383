#pragma once

#include "controller/clan/ClanController.h"
#include "util/ListUtils.h"

namespace dugout {

struct ClanActivity;
struct ClanTeam;

// The clan's contribution points against the reward's threshold, and each member's share. The second layout generation
// has a tab to the season's mission.
class ClanContributeController : public ClanController {
public:
    static void changeView(const JSONNode& data);
    static void showActivity(const std::shared_ptr<ClanActivity>& activity, Vec2 position);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

private:
    Node* makeSlot(const ClanTeam& team);
    Vec2 getScrollPos();
    void onSlotClick(Node* sender);
    void processTeamInfo(const JSONNode& data);
    void onRewardBtnClick();
    void processReward(const JSONNode& data);
    void onRecvRewardClose();

    std::shared_ptr<ClanActivity> activity_;
    ScrollPosition savedPos_;
};

}  // namespace dugout
