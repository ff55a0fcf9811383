#pragma once

#include <memory>
#include <vector>

#include "controller/ScreenController.h"

namespace dugout {

struct FirstPlayer;
struct SimpleGameInfo;

// The panel of every view that waits for a game: the layout component `gameLoading`. It shows the "gameInfo" that the
// view's own controller put, and keeps the player and the session refresh out of the way meanwhile.
class GameLoadingController : public ScreenController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onEnter() override;
    void onExit() override;

    // Moves the bar of the panel in the view of `owner`. The step under way counts as done.
    static void updateProgressBar(KivController& owner, int loaded, int total);

private:
    static NodeList makePlayerSlots(const std::vector<std::shared_ptr<FirstPlayer>>& players);

    std::shared_ptr<SimpleGameInfo> gameInfo_;
};

}  // namespace dugout
