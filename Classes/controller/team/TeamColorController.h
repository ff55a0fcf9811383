#pragma once

#include "controller/ScreenController.h"
#include "model/team/TeamColor.h"

namespace dugout {

class ExitGuard;

// Edits the team's style of play. Reset and Cancel build the view anew around the same two records.
class TeamColorController : public ScreenController {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;

private:
    void onOkClick();
    void onCancelClick();
    void rebuild(bool reset);
    bool checkJob();

    std::shared_ptr<TeamColor> color_;
    // What the server has.
    std::shared_ptr<TeamColor> confirmed_;
    // What Cancel goes back to.
    TeamColor baseline_;
    ExitGuard* guard_ = nullptr;
};

}  // namespace dugout
