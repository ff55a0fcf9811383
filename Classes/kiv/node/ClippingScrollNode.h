#pragma once

#include "kiv/layer/DragLayer.h"
#include "kiv/node/ScrollBar.h"

namespace dugout {

// A vertical scroll view with inertia. The content hangs from its top edge, so its y runs from the view's height,
// which shows its top, to its own height, which shows its bottom. It scrolls only while it has a scroll bar.
class ClippingScrollNode : public DragLayer {
public:
    // Where content that is shorter than the view sits.
    enum class Alignment { Top, Middle, Bottom };

    static ClippingScrollNode* node() { return construct<ClippingScrollNode>(); }
    ClippingScrollNode();

    // The duration of the spring back from past an end.
    float getAniTime() const { return aniTime_; }
    void setAniTime(float seconds) { aniTime_ = seconds; }
    Alignment getVerticalAlignment() const { return alignment_; }
    void setVerticalAlignment(Alignment alignment) { alignment_ = alignment; }
    // Whether a new bar shows for a moment, and whether the bar shows at all.
    void setInitScrollBarVisible(bool visible) { initScrollBarVisible_ = visible; }
    void setScrollBarVisible(bool visible);
    // Null while the content fits.
    ScrollBar* getScrollBar() const { return scrollBar_.get(); }

    Node* getScrollChild() const;
    template <class T>
    T* getScrollChild() const {
        return dynamic_cast<T*>(getScrollChild());
    }
    void setScrollChild(Node* content, bool withScrollBar);
    // To be called after the content changed size. It goes back to the top.
    void reset();
    void setScrollChildPos(Vec2 position, bool clamp);
    void setScrollChildBottom();

    std::optional<Rect> clipRect() const override { return worldBounds(); }
    void onEnter() override;
    void update(float dt) override;
    TouchProbe probeTouch(Vec2 location) override;

private:
    float dragCoordinate(Vec2 location) const override { return convertToNodeSpace(location).y; }
    void onPressed() override;
    void onDragStarted(float y) override;
    void onDragMoved(float y) override;
    void onDragEnded(float y) override;
    void onTapped(Vec2) override { onScrollFinished(); }
    void onTouchLost() override { onScrollFinished(); }

    void adjustAnchor(Node& content) const;
    void createScrollBar(const Node& content);
    float bottomPosition(const Node& content) const;
    float getResistance(const Node& content) const;
    void moveContent(float step);
    void coast();
    void stopMoving();
    void onScrollFinished();

    Weak<ScrollBar> scrollBar_;
    Alignment alignment_ = Alignment::Top;
    float aniTime_ = 0.3f;
    float fingerY_ = 0;
    float velocity_ = 0;  // Points a frame.
    bool initScrollBarVisible_ = true;
    bool scrollBarVisible_ = true;
};

}  // namespace dugout
