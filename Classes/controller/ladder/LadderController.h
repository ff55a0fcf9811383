#pragma once

#include <memory>

#include "controller/ScreenController.h"

namespace dugout {

struct LadderMainInfo;

// The way into the ladder, and the base of its join and main screens.
class LadderController : public ScreenController {
public:
    // Takes any reply that is a season record.
    static void changeView(const JSONNode& data);
    // Acts on the answer that ends the wait for a game: on to the match viewer, or back to the ladder when there was no
    // opponent. Any other state leads to the main screen.
    static void leaveGameWait(const JSONNode& data);

    bool init(NodeContext* ctx) override;

protected:
    const std::shared_ptr<LadderMainInfo>& getInfo() const { return info_; }
    bool existJoinableGroup() const;

private:
    std::shared_ptr<LadderMainInfo> info_;
};

}  // namespace dugout
