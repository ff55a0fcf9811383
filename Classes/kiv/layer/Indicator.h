#pragma once

#include "engine/scene/Layer.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

// Counts the work under way, from kBusyBegin to kBusyEnd. While there is any it shows and swallows every touch.
class BusyLayer : public Layer, public MsgListenerProtocol {
public:
    static constexpr int kTouchPriority = -428;

    void onEnter() override;
    void onExit() override;
    TouchProbe probeTouch(Vec2) override { return {isVisible()}; }
    bool onTouchBegan(const Touch& touch) override { return probeTouch(touch.location).claims; }

protected:
    BusyLayer();

    // Bring up the look, and take it down.
    virtual void start() = 0;
    virtual void stop() = 0;

private:
    void onMsg(const Msg& msg);
    void setCount(int count);

    int count_ = 0;
};

// The busy layer with a spinner.
class Indicator : public BusyLayer {
public:
    static constexpr int kTag = 50001;

    static Indicator* node() { return construct<Indicator>(); }
    Indicator();

    // The running scene's busy layer, which is its child with `kTag`, or null.
    static BusyLayer* sharedIndicator();

private:
    void start() override;
    void stop() override;
    void startRotation();
    void tick();

    Ref<Node> spinner_;
};

// The busy layer whose look is a layout definition, built each time it shows.
class UIIndicator : public BusyLayer {
public:
    static UIIndicator* create(std::string layoutName) { return construct<UIIndicator>(std::move(layoutName)); }
    explicit UIIndicator(std::string layoutName) : layoutName_(std::move(layoutName)) {}

private:
    void start() override;
    void stop() override { removeAllChildren(); }

    std::string layoutName_;
};

}  // namespace dugout
