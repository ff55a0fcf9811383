#pragma once

#include "kiv/node/ClippingNode.h"

namespace dugout {

// Scrolls a child that is too wide for it, again and again.
class Ticker : public ClippingNode {
public:
    enum class Mode {
        UntilEnd,  // Until the child's end shows; then it jumps back.
        Full,      // Until the child is gone; then it comes in from the right.
    };

    // `speed` is points a second; `stopDelay` is the pause before each run.
    static Ticker* create(float speed, float stopDelay, Mode mode) { return make<Ticker>(speed, stopDelay, mode); }
    bool init(float speed, float stopDelay, Mode mode);

    void startTicker();

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void update(float dt) override;
    // What runs past either side fades out there, rather than ending in a cut letter.
    void visit() override;

private:
    void startAfterDelay();

    float speed_ = 0;
    float stopDelay_ = 0;
    Mode mode_ = Mode::UntilEnd;
    bool firstStart_ = true;
};

}  // namespace dugout
