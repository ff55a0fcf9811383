#pragma once

#include "engine/node/LayerColor.h"
#include "kiv/layer/DragLayer.h"

namespace dugout {

class Wheel;

class WheelDelegate : public virtual Trackable {
public:
    virtual void wheelStarted(Wheel* /*wheel*/, Node* /*center*/) {}
    virtual void wheelFinished(Wheel* /*wheel*/, Node* /*center*/) {}
    virtual void wheelNodeScaled(Wheel* /*wheel*/, Node* /*node*/, float /*scale*/) {}
};

// Carries one node on a wheel, under a shade that darkens it.
class WheelItem : public Node {
public:
    static WheelItem* item(Node* node, float degree, Vec2 anchor) { return make<WheelItem>(node, degree, anchor); }
    bool init(Node* node, float degree, Vec2 anchor);

    // The item's angle while the wheel is at rest.
    float getDegree() const { return degree_; }
    void setDegree(float degree) { degree_ = degree; }
    Node* getTarget() const;
    bool containsTarget(const Node* node) const { return node && node->getParent() == this; }
    void changeTarget(Node* node);
    void setBrightness(float brightness);

private:
    Ref<LayerColor> shade_;
    float degree_ = 0;
    float brightness_ = 0;
};

// A carousel: items on a ring seen from the front, which the player turns and which snaps to one of them.
class Wheel : public DragLayer {
public:
    // The handler gets the `WheelItem` at the centre when it is tapped.
    static Wheel* wheel(Size size, float xAxisLength, float degreeGap, MenuHandler handler, int priority);
    Wheel();
    bool init(Size size, float xAxisLength, float degreeGap, MenuHandler handler, int priority);

    float getDegreeGap() const { return degreeGap_; }
    void setDegreeGap(float degrees) { degreeGap_ = degrees; }
    float getMinScale() const { return minScale_; }
    void setMinScale(float scale) { minScale_ = scale; }
    float getMaxScale() const { return maxScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMinBrightness() const { return minBrightness_; }
    void setMinBrightness(float brightness) { minBrightness_ = brightness; }
    float getMaxBrightness() const { return maxBrightness_; }
    void setMaxBrightness(float brightness) { maxBrightness_ = brightness; }
    WheelDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(WheelDelegate* delegate) { delegate_ = delegate; }
    Vec2 getItemAnchor() const { return itemAnchor_; }
    void setItemAnchor(Vec2 anchor) { itemAnchor_ = anchor; }
    // Items further back than this depth, from 30 at the front to -30 at the back, are left off.
    void setMinZ(float z);

    void setItems(const NodeList& items, int centerIndex);
    int getCenterIndex() const { return centerIndex_; }
    Node* getCenterNode() const;
    // The index of the item that was replaced, or -1.
    int changeWheelItem(Node* oldNode, Node* newNode);
    // Turns the wheel by this many items, as a drag settles: 1 brings the next item to the centre, -1 the previous.
    // Nothing happens while a finger holds the wheel or it is still settling, nor past either end.
    void turn(int items);

    TouchProbe probeTouch(Vec2 location) override;
    void onEnter() override;
    void update(float dt) override;

private:
    struct Snap {
        int steps = 0;
        float elapsed = 0;
    };

    float dragCoordinate(Vec2 location) const override { return convertToNodeSpace(location).x; }
    void onDragStarted(float x) override;
    void onDragMoved(float x) override;
    void onDragEnded(float x) override;
    void onTapped(Vec2 location) override;
    void onTouchLost() override { rotate(0); }

    int itemCount() const { return static_cast<int>(items_.size()); }
    bool isInRange(float angle) const;
    float angleAt(float x) const;
    std::vector<WheelItem*> wheelItems() const;
    WheelItem* findTouchNode(Vec2 location) const;
    void rotate(float rotation);
    void updateWheelItem(WheelItem& item, float angle);
    void removeWheelItem(WheelItem& item);
    void tellFinished();

    std::vector<Ref<Node>> items_;
    Weak<WheelDelegate> delegate_;
    MenuHandler handler_;
    std::optional<Snap> snap_;
    Vec2 itemAnchor_{0.5f, 0.5f};
    int centerIndex_ = 0;
    float xAxisLength_ = 0;
    float degreeGap_ = 0;
    float maxAngle_ = 109.47122f;  // A third of the way from the ring's axis to its back.
    float minScale_ = 0.5f;
    float maxScale_ = 1;
    float minBrightness_ = 1;
    float maxBrightness_ = 1;
    float dragStartAngle_ = 0;
    float dragRotation_ = 0;
};

}  // namespace dugout
