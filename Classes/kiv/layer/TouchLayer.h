#pragma once

#include "engine/scene/Layer.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/ClickEffect.h"

namespace dugout {

// Reports which of its children was tapped. The finger need not be lifted over that child.
class TouchLayer : public Layer, public ClickEffect {
public:
    static constexpr int kTouchPriority = touch_priority::kRow;

    static TouchLayer* layer(MenuHandler handler) { return make<TouchLayer>(std::move(handler)); }
    TouchLayer();
    bool init(MenuHandler handler);

    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }
    // Whether a touch counts only inside every ancestor.
    bool getCheckParent() const { return checkParent_; }
    void setCheckParent(bool check) { checkParent_ = check; }

    TouchProbe probeTouch(Vec2 location) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuHandler handler_;
    Ref<Node> touchedChild_;
    bool checkParent_ = false;
};

}  // namespace dugout
