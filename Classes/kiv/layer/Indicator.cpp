/*
 * Shows a touch-blocking layer while counted work is under way. Messages raise and lower the
 * count, and setCount turns its changes to and from zero into visibility and calls to start() and
 * stop(). The subclasses supply the look: a spinner turned by timers, or a layout added as a
 * child.
 */
#include "kiv/layer/Indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Sprite.h"
#include "engine/scene/Director.h"
#include "kiv/ui/UIManager.h"

namespace dugout {
namespace {

constexpr float kStartDelay = 0.01f;
constexpr float kTickSeconds = 0.03f;
constexpr float kDegreesPerTick = 30;

}  // namespace

BusyLayer::BusyLayer() {
    setVisible(false);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

// If the layer left while busy, its old count is still above zero, so the reset also runs stop()
// and takes down the old look.
void BusyLayer::onEnter() {
    Layer::onEnter();
    // The end of what it counted before may have come while it was away.
    setCount(0);
    MsgManager::getInstance()->subscribe({MsgId::kBusyBegin, MsgId::kBusyEnd}, this, &BusyLayer::onMsg);
}

void BusyLayer::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Layer::onExit();
}

// Work that began in the scene before this one ends here without having been counted.
void BusyLayer::onMsg(const Msg& msg) {
    setCount(msg.id == MsgId::kBusyBegin ? count_ + 1 : std::max(count_ - 1, 0));
}

void BusyLayer::setCount(int count) {
    // Overlapping work starts the look once: two begins and two ends take the count through 1, 2,
    // 1, 0, with start() at the first step and stop() at the last.
    const bool wasBusy = std::exchange(count_, count) > 0;
    const bool busy = count > 0;
    setVisible(busy);
    if (busy && !wasBusy) start();
    if (!busy && wasBusy) stop();
}

Indicator::Indicator() : spinner_(Sprite::create("common/indicator.png")) {
    if (!spinner_) spinner_ = Node::create();
    spinner_->setPosition(getContentSize().center());
    spinner_->setVisible(false);
    addChild(spinner_);
}

BusyLayer* Indicator::sharedIndicator() {
    const Scene* scene = Director::sharedDirector()->getRunningScene();
    return scene ? dynamic_cast<BusyLayer*>(scene->getChildByTag(kTag)) : nullptr;
}

void Indicator::start() {
    scheduleOnce("start", kStartDelay, [this] { startRotation(); });
}

void Indicator::stop() {
    // Also drops a start still waiting out kStartDelay, so very short work blocks touches but
    // shows no spinner.
    unscheduleAll();
    spinner_->setVisible(false);
}

void Indicator::startRotation() {
    spinner_->setRotation(0);
    spinner_->setVisible(true);
    schedule("tick", kTickSeconds, [this](float) { tick(); });
}

void Indicator::tick() {
    // Wraps at a full turn: 330 + 30 becomes 0.
    spinner_->setRotation(std::fmod(spinner_->getRotation() + kDegreesPerTick, 360.0f));
}

void UIIndicator::start() {
    addChild(UIManager::sharedManager()->getNode(layoutName_, nullptr, this));
}

}  // namespace dugout
