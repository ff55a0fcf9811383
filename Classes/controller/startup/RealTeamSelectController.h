#pragma once

#include "controller/ScreenController.h"
#include "kiv/node/Wheel.h"
#include "scene/RegisterScene.h"

namespace dugout {

// A screen on which a club is chosen from a wheel. Its view is given "realTeams" and "startTeamCode".
class RealTeamSelectController : public ScreenController, public WheelDelegate {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

protected:
    // Empty when there is no club.
    std::string getSelectedTeamCode();

private:
    void turnWheel(int items);
    void wheelStarted(Wheel* wheel, Node* center) override;
    void wheelFinished(Wheel* wheel, Node* center) override;

    RealTeamList realTeams_;
    std::string startTeamCode_;
};

}  // namespace dugout
