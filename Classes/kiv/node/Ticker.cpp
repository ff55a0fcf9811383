/*
 * Moves its children left in runs with a pause before each. Adding a child that is too wide
 * schedules the first run, update() moves it until it passes the finish line, and the next pause
 * begins. Drawing is separate: visit() checks on each pass which sides are cut.
 */
#include "kiv/node/Ticker.h"

#include <algorithm>

#include "AppContext.h"
#include "engine/render/Renderer.h"

namespace dugout {
namespace {

// Design units.
constexpr float kFadeWidth = 24;

}  // namespace

bool Ticker::init(float speed, float stopDelay, Mode mode) {
    speed_ = speed;
    stopDelay_ = stopDelay;
    mode_ = mode;
    return true;
}

void Ticker::addChild(Node* child, int zOrder, int tag) {
    ClippingNode::addChild(child, zOrder, tag);
    // The width is compared only now, so the child and the ticker need their sizes before this
    // call.
    if (child && child->getWidth() > getWidth()) startAfterDelay();
}

void Ticker::startAfterDelay() {
    scheduleOnce("start", stopDelay_, [this] { startTicker(); });
}

void Ticker::startTicker() {
    for (Node* child : getChildren()) {
        if (mode_ == Mode::UntilEnd) {
            child->setPositionX(0);
        } else if (!firstStart_) {
            // Skipped in the very first run, which starts from wherever the child was placed.
            child->setPositionX(getWidth());
        }
    }
    firstStart_ = false;
    scheduleUpdate();
}

void Ticker::update(float dt) {
    // With a width of 100 and a child of 150, UntilEnd stops past x = -50 and Full past x = -150.
    const float finishLine = mode_ == Mode::UntilEnd ? getWidth() : 0;
    for (Node* child : getChildren()) {
        child->setPositionX(child->getPosition().x - dt * speed_);
        if (child->getPosition().x + child->getWidth() < finishLine) {
            // The child rests where it stopped during the pause; startTicker() moves it back.
            unscheduleUpdate();
            startAfterDelay();
        }
    }
}

void Ticker::visit() {
    Renderer& renderer = Renderer::get();
    if (!isVisible() || !renderer.isDrawing()) return ClippingNode::visit();
    bool cutLeft = false;
    bool cutRight = false;
    for (const Node* child : getChildren()) {
        const Rect box = child->boundingBox();
        cutLeft |= box.x < 0;
        cutRight |= box.x + box.width > getWidth();
    }
    if (!cutLeft && !cutRight) return ClippingNode::visit();

    // A quarter of the width at most, so two fades leave at least half of it clear.
    const float fade = std::min(toPoints(kFadeWidth), getWidth() / 4);
    renderer.pushEdgeFade(boundingBox(), cutLeft ? fade : 0, cutRight ? fade : 0);
    ClippingNode::visit();
    // Has to match the push above, after the children are drawn.
    renderer.popEdgeFade();
}

}  // namespace dugout
