#pragma once

#include <memory>

#include "controller/ScreenController.h"

namespace dugout {

struct LadderMatchInfo;

// The face-off of the starting pitchers, in the ladder and in a friend league. It leads on to the key-player choice.
class LadderStartingPitcherController : public ScreenController {
public:
    static void changeView(const std::shared_ptr<LadderMatchInfo>& info);

    bool init(NodeContext* ctx) override;
    void onEnter() override;
    void onExit() override;

private:
    void onFinished();

    std::shared_ptr<LadderMatchInfo> info_;
};

}  // namespace dugout
