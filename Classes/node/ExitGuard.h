#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Puts an editing screen's save or exit question before every way out of it. It keeps a job at the front of the game's
// job queue for as long as its owner is on screen, so a navigation that fails leaves the screen guarded as before.
//
//     guard_ = ExitGuard::attach(this, {this, &Strategy::mayLeave});
class ExitGuard : public Node {
public:
    // `mayLeave` answers true when there is nothing to save. Otherwise it sends the save or opens a question, and the
    // navigation waits for `proceed`. When the request or popup ends without that, the navigation is dropped.
    static ExitGuard* attach(Node* owner, Callback<bool()> mayLeave);
    explicit ExitGuard(Callback<bool()> mayLeave);

    // A handler for a button of the screen: `go` runs once the screen may be left.
    MenuHandler leaveBy(std::function<void()> go);

    // Whether a navigation is being held.
    bool isHolding() const { return holding_; }
    // Lets it go on, or drops it. Neither does anything when none is held.
    void proceed();
    void stay();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void arm();
    bool check();
    bool leave();

    Callback<bool()> mayLeave_;
    std::function<void()> go_;
    bool holding_ = false;
    int popupsBefore_ = 0;
};

}  // namespace dugout
