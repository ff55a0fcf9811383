#pragma once

#include <string>

#include "controller/ScreenController.h"

namespace dugout {

// The developers' screen: the frame-rate display, a reset of the stored settings, and previews of the four layout
// documents fetched fresh from the layout server.
class DebugController : public ScreenController {
public:
    // The stored setting that names the layout server; the game server serves the built layouts when it allows debug.
    static constexpr auto kLayoutServerKey = "layoutServerUrl";

    static void changeView();
    static std::string getManagerUrl();

    bool init(NodeContext* ctx) override;

private:
    static void preview(const std::string& layoutName);
};

}  // namespace dugout
