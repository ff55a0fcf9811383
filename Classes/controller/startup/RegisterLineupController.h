#pragma once

#include "controller/ScreenController.h"
#include "model/PlayerTypes.h"

namespace dugout {

class TeamRoster;

// The end of registration: the new team's fielders, then its pitchers, then the main screen.
class RegisterLineupController : public ScreenController {
public:
    static void changeView(const std::string& teamCode, const std::shared_ptr<TeamRoster>& roster,
                           PlayerCategory category);

    bool init(NodeContext* ctx) override;
    void onEnter() override;
    void onViewChanged() override;

private:
    void onPlayerClick(Node* sender);
    void onOkClick();

    std::string teamCode_;
    std::shared_ptr<TeamRoster> roster_;
    bool pitchers_ = false;
};

}  // namespace dugout
