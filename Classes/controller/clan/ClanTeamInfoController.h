#pragma once

#include "controller/ScreenController.h"
#include "controller/team/OtherTeamRosterController.h"

namespace dugout {

struct ClanViewData;

// A member team's information, opened from a list of members; Back rebuilds that list's screen as it was left.
class ClanTeamInfoController : public ScreenController {
public:
    // The reply of a team's information, and where to come back to.
    static void changeView(const JSONNode& data, const std::shared_ptr<ClanViewData>& viewData);

    bool init(NodeContext* ctx) override;

private:
    void onBackBtnClick();

    std::shared_ptr<ClanViewData> viewData_;
};

// That member's roster, to look at; Back returns to its information.
class ClanOtherTeamRosterController : public OtherTeamRosterController {
public:
    bool init(NodeContext* ctx) override;
};

// The clan's sub-menus whose only button leads back into the clan area, as the server now has it.
class ClanSubMenuController : public ScreenController {
public:
    bool init(NodeContext* ctx) override;

private:
    void processClan(const JSONNode& data);
};

}  // namespace dugout
