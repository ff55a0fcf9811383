#pragma once

#include <memory>

#include "kiv/popup/Popup.h"

namespace dugout {

class TeamRoster;
struct AttendanceResult;
struct Team;

// The attendance calendar. It leads into the receipt for today's reward, whose end calls back.
class AttendanceRewardPopup : public Popup {
public:
    static AttendanceRewardPopup* create(const AttendanceResult& result, std::shared_ptr<Team> team,
                                         std::shared_ptr<TeamRoster> roster, CallFunc onFinished) {
        return make<AttendanceRewardPopup>(result, std::move(team), std::move(roster), std::move(onFinished));
    }
    bool init(const AttendanceResult& result, std::shared_ptr<Team> team, std::shared_ptr<TeamRoster> roster,
              CallFunc onFinished);

    void onBackBtnClick(Node* sender) override;

private:
    CallFunc showReceipt_;
};

}  // namespace dugout
