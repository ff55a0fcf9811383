#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Viewport.h"

namespace dugout {

class Layer;

// Runs the frames of the one scene on screen.
class Director {
public:
    using MessageBoxHandler = std::function<void(const std::string& title, const std::string& text)>;

    static Director* sharedDirector();

    Viewport& viewport() { return viewport_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    TouchDispatcher& touches() { return touches_; }
    Size getWinSize() const { return viewport_.getDesignSize(); }

    Scene* getRunningScene() const { return running_; }
    bool hasPendingScene() const { return next_ != nullptr; }
    // Both take effect in the next frame, between its updates and its drawing.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    // A node drawn above every scene, for the host's own dialogs.
    Node* getOverlay() const { return overlay_; }
    void setOverlay(Node* overlay);

    // One frame: actions and timers by the clock's time since the last, a pending scene, drawing, then the pool.
    void mainLoop();
    // The drawing alone, for a host that needs the picture again.
    void drawScene();
    float getAnimationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    // While animation is stopped, `mainLoop` does nothing.
    bool isAnimating() const { return animating_; }
    void startAnimation();
    void stopAnimation() { animating_ = false; }
    // While paused, time stands still; drawing and touches go on.
    bool isPaused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume();
    // Asks the host to close, which it does after the current frame by calling `shutDown`.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    void shutDown();
    // Back to how a new process finds it, an ended run included, for whatever starts the game again in the same one.
    // Call it after `shutDown`.
    void reset();

    bool isDisplayStats() const { return stats_ != nullptr; }
    void setDisplayStats(bool on);

    void messageBox(const std::string& title, const std::string& text);
    void setMessageBoxHandler(MessageBoxHandler handler) { messageBox_ = std::move(handler); }

    void addKeypadLayer(Layer* layer);
    void removeKeypadLayer(Layer* layer);
    void dispatchBackKey();

private:
    Director() = default;
    void swapScene();

    Viewport viewport_;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    std::vector<Layer*> keypadLayers_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    Ref<Node> overlay_;
    Ref<Node> stats_;
    MessageBoxHandler messageBox_;
    std::optional<int64_t> lastFrameMs_;
    float interval_ = 1.0f / 60;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
};

// The size of the world, in points.
Size winSize();

}  // namespace dugout
