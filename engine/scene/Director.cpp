/*
 * Runs the game frame by frame: `mainLoop` measures the time step, ticks actions and then the
 * scheduler, swaps in a requested scene, draws, and drains the autorelease pool last. Scene
 * changes are only noted when asked for and take effect between ticking and drawing, so a scene is
 * not torn down inside its own callback. Pausing stops the ticks but not the drawing.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/node/LabelTTF.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace dugout {
namespace {

// Shows how many frames were drawn in the last half second.
class FrameRateDisplay : public Node {
public:
    FrameRateDisplay() : label_(LabelTTF::create("", "fonts/NanumGothicBold.ttf", 16)) {
        label_->setAnchorPoint({0, 0});
        Node::addChild(label_, 0, kNoTag);
    }

    void draw() override {
        ++frames_;
        const int64_t elapsed = Clock::nowMs() - since_;
        if (elapsed < kPeriodMs) return;
        // 30 frames in 512 ms show as 58.6; dividing by the measured time rather than the period
        // keeps a late update accurate.
        label_->setString(fmt::format("{:.1f}", frames_ * 1000.0 / static_cast<double>(elapsed)));
        since_ += elapsed;
        frames_ = 0;
    }

private:
    static constexpr int64_t kPeriodMs = 500;

    Ref<LabelTTF> label_;
    int64_t since_ = Clock::nowMs();
    int frames_ = 0;
};

// Replaces a root of the scene graph. The old one is still in place while it leaves, the new one while it enters.
template <class T>
void replaceRoot(Ref<T>& root, T* next) {
    if (root) {
        // The pool's reference keeps the old root alive past the assignment below, until the next
        // drain.
        root->autorelease();
        root->onExit();
        root->cleanup();
    }
    root = next;
    if (next) next->onEnter();
}

}  // namespace

Director* Director::sharedDirector() {
    static auto* instance = new Director;
    return instance;
}

void Director::replaceScene(Scene* scene) {
    next_ = scene;
}

void Director::setOverlay(Node* overlay) {
    replaceRoot(overlay_, overlay);
}

void Director::mainLoop() {
    if (!animating_ || ended_) return;
    const int64_t now = Clock::nowMs();
    // The first frame after a reset has no predecessor and gets a step of 0, as does a clock that
    // went backwards; 1000 to 1016 ms gives 0.016 s.
    const float dt = static_cast<float>(std::max<int64_t>(0, now - lastFrameMs_.value_or(now))) / 1000;
    lastFrameMs_ = now;
    if (!paused_) {
        actions_.tick(dt);
        scheduler_.tick(dt);
    }
    if (next_) swapScene();
    drawScene();
    touches_.frameDrawn(Clock::nowMs());
    AutoreleasePool::drain();
}

void Director::drawScene() {
    if (Renderer::get().isDrawing()) Texture::sendDecodedAhead();
    Renderer::get().beginFrame(viewport_);
    if (running_) running_->visit();
    if (overlay_) overlay_->visit();
    if (stats_) stats_->visit();
    Renderer::get().endFrame();
}

void Director::swapScene() {
    // Emptied before the callbacks run, so that a scene requested from `onExit` or `onEnter` waits
    // for the next frame instead of being lost.
    const Ref<Scene> next = std::exchange(next_, nullptr);
    replaceRoot(running_, next.get());
    touches_.screenChanged();
}

void Director::startAnimation() {
    animating_ = true;
    lastFrameMs_.reset();
}

void Director::resume() {
    // Only a real pause clears the time; a needless call would cost the running game one step.
    if (std::exchange(paused_, false)) lastFrameMs_.reset();
}

void Director::shutDown() {
    next_ = nullptr;
    stats_ = nullptr;
    // With no scene waiting, this makes the running one leave and puts nothing in its place.
    swapScene();
    setOverlay(nullptr);
    AutoreleasePool::drain();
}

void Director::reset() {
    viewport_ = Viewport{};
    lastFrameMs_.reset();
    interval_ = 1.0f / 60;
    animating_ = true;
    paused_ = false;
    ended_ = false;
}

void Director::setDisplayStats(bool on) {
    stats_ = on ? construct<FrameRateDisplay>() : nullptr;
}

void Director::messageBox(const std::string& title, const std::string& text) {
    Diagnostics::report(title + ": " + text);
    if (messageBox_) messageBox_(title, text);
}

void Director::addKeypadLayer(Layer* layer) {
    keypadLayers_.push_back(layer);
}
void Director::removeKeypadLayer(Layer* layer) {
    std::erase(keypadLayers_, layer);
}

void Director::dispatchBackKey() {
    // Handlers may add or remove layers, so the loop walks a copy whose references keep each layer
    // alive. One that an earlier handler took off the screen is skipped.
    const std::vector<Ref<Layer>> layers(keypadLayers_.begin(), keypadLayers_.end());
    for (const Ref<Layer>& layer : layers) {
        if (layer->isRunning()) layer->keyBackClicked();
    }
}

Size winSize() {
    return Director::sharedDirector()->getWinSize();
}

}  // namespace dugout
