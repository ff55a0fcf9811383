#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace dugout {

// Counts down to a time on the server's clock, for as long as its owner is on screen.
//
//     Countdown::attach(this, info_->endDate, {this, &Ladder::showRemaining}, {this, &Ladder::reload});
class Countdown : public Node {
public:
    // The time left, never below 0.
    using Tick = Callback<void(int64_t remainingMs)>;

    // `tick` is called on entering, whenever the whole seconds change, and once the time is up, with 0. `reload` is
    // called once the time is up, no
    // popup is open and nothing is under way, and again after a pause for as long as the owner stays: a reload that
    // fails is not lost, and one that brings the same past deadline comes at most once a second.
    static Countdown* attach(Node* owner, int64_t endMs, Tick tick, CallFunc reload = {});
    Countdown(int64_t endMs, Tick tick, CallFunc reload);

    int64_t remainingMs() const;
    void setEnd(int64_t endMs);
    void stop() { removeFromParent(); }

    void onEnter() override;
    void update(float dt) override;

private:
    void tick();

    int64_t endMs_;
    Tick tick_;
    CallFunc reload_;
    int64_t shownStep_ = -1;
    // How long things must have been quiet before the next reload, and for how long they have been.
    float pause_;
    float quiet_ = 0;
};

}  // namespace dugout
