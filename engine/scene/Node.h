#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace dugout {

class Action;
class Node;

using NodeList = std::vector<Node*>;
// What a button, row or page calls when it is tapped.
using MenuHandler = Callback<void(Node* sender)>;

// An element of the scene graph. A new node is ready to use: `init` exists for subclasses whose set-up can fail.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return construct<Node>(); }
    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;
    bool init() { return true; }

    // Geometry. The position is where the anchor point lies in the parent.
    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float getWidth() const { return contentSize_.width; }
    float getHeight() const { return contentSize_.height; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    // When set, as it is for layers, the position is that of the bottom-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // Degrees by which the camera has gone round the vertical axis through the anchor point. Affects drawing only.
    float getOrbit() const { return orbit_; }
    void setOrbit(float degrees) { orbit_ = degrees; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return nodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverted().apply(world); }
    Rect bounds() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    Rect boundingBox() const { return nodeToParentTransform().apply(bounds()); }
    Rect worldBounds() const { return nodeToWorldTransform().apply(bounds()); }
    bool containsWorldPoint(Vec2 world) const { return bounds().contains(convertToNodeSpace(world)); }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Whether this node and all of its ancestors are visible.
    bool isShown() const;
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // How tools refer to the node: a view's definition, a button's id. It has no effect on the game.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree. Children are kept sorted by z order, then by arrival. Adding null does nothing. A removed child
    // lives to the end of the frame; cleanup stops the actions and timers of its whole subtree.
    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    Node* getChildByTag(int tag) const;
    int getZOrder() const { return zOrder_; }
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    // The form that subclasses override, with `using Node::addChild;`.
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);

    // Life on the running scene. Overrides call the base.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();

    // Draws the children below z 0, the node, then the other children. The tree may change meanwhile.
    virtual void visit();
    // Draws the node alone, in its own space.
    virtual void draw() {}
    // The world rectangle that drawing of this subtree is confined to, if any.
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }

    // Actions and timers belong to the node, advance only while it is running, and end with its cleanup.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    int numberOfRunningActions() const;

    // Lower priorities update first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // A repeating timer; an interval of 0 means every frame. Scheduling a key again replaces its timer.
    void schedule(const std::string& key, float interval, std::function<void(float elapsed)> tick);
    void scheduleOnce(const std::string& key, float delay, std::function<void()> call);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);
    // The timers and the per-frame update.
    void unscheduleAll();

private:
    void insertSorted(Node* child);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    Vec2 position_;
    Size contentSize_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float orbit_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
};

}  // namespace dugout
