#pragma once

#include "controller/clan/ClanController.h"
#include "popup/YearSelectPopup.h"
#include "util/ListUtils.h"

namespace dugout {

struct ClanMissionGoalInfo;
struct ClanMissionProgressInfo;
struct ClanTeam;

// The season's mission: its choice, its progress, or a page that says there is none. A tab leads to the contributions.
class ClanMissionController : public ClanController {
public:
    static void changeView(const JSONNode& data, Vec2 position);

    bool init(NodeContext* ctx) override;

protected:
    static void reload(Trackable* target, Vec2 position = {-1, -1});
};

// The master's choice of this season's mission: its kind, then its level up to the kind's highest.
class ClanMissionGoalController : public ClanMissionController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    bool processError(const std::string& code, const JSONNode& params) override;

    // Tag 1 is "GAME", any other "POINT".
    static std::string getMissionCode(const Node* button);

private:
    void onMissionCodeClick(Node* button);
    void onLvClick(Node* button);
    void onStartBtnClick();
    void selectMissionCode(const std::string& code, int lv);
    void selectLv(int lv);
    void refreshDescr();

    std::shared_ptr<ClanMissionGoalInfo> info_;
    std::string missionCode_;
    int lv_ = 1;
};

// The running mission: the clan's total and each member's count against their goals, and the reward.
class ClanMissionProgressController : public ClanMissionController, public YearSelectPopupDelegate {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) override;

    // The keys of the two parts of the mission, the clan's and the members'.
    static void setContextForProgress(NodeContext& ctx, const ClanMissionProgressInfo& info);

private:
    Node* makeSlot(const ClanTeam& team, int curr, int goal);
    Vec2 getScrollPos();
    void onSlotClick(Node* sender);
    void processTeamInfo(const JSONNode& data);
    void onRewardBtnClick();
    void processReward(const JSONNode& data);
    bool processRewardError(const std::string& code, const JSONNode& params);
    void onRecvRewardClose();

    std::shared_ptr<ClanMissionProgressInfo> info_;
    ScrollPosition savedPos_;
};

}  // namespace dugout
