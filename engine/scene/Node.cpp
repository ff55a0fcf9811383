/*
 * Implements the scene tree: where a node lies, which children it holds, when it enters and leaves
 * the running scene, and in what order a subtree is drawn. A parent owns its children through
 * references while a child points back plainly, so adding, removing and destruction must keep both
 * ends in step. Running state spreads downward through `onEnter` and `onExit`. Callbacks may
 * change the tree during a walk, so walks that call out go through `forEachChild`. Actions and
 * timers are forwarded to the director's managers with the node as their key.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Diagnostics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace dugout {
namespace {

Scheduler& scheduler() {
    return Director::sharedDirector()->scheduler();
}
ActionManager& actions() {
    return Director::sharedDirector()->actions();
}

// Calls `action` for each child that `parent` has now and still has when its turn comes. The snapshots of all levels
// share one stack, so a visit allocates nothing; plain pointers do, as a removed child lives to the end of the frame.
template <class Action>
void forEachChild(const Node& parent, Action action) {
    static auto& stack = *new std::vector<Node*>;
    const size_t first = stack.size();
    for (const Ref<Node>& child : parent.getChildren()) stack.push_back(child.get());
    const size_t last = stack.size();
    for (size_t i = first; i < last; ++i) {
        // Indices are used because a nested walk may grow the stack and move its storage, which
        // would invalidate iterators. The parent check skips a child that an earlier callback
        // removed.
        if (stack[i]->getParent() == &parent) action(*stack[i]);
    }
    stack.resize(first);
}

}  // namespace

// The scheduler and the children hold plain pointers to this node, so they must let go of it here.
// A child can outlive its parent if something else holds a reference to it.
Node::~Node() {
    actions().stopAll(this);
    scheduler().unscheduleAll(this);
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

Affine Node::nodeToParentTransform() const {
    Affine transform{scale_.x, 0, 0, scale_.y, 0, 0};
    if (rotation_ != 0) {
        // The sign turns clockwise degrees into the counter-clockwise angle of the matrix: at 90
        // the x axis (1, 0) maps to (0, -1), which is down.
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        transform = {cos * scale_.x, sin * scale_.x, -sin * scale_.y, cos * scale_.y, 0, 0};
    }
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Chosen so that the pivot stays put under scale and rotation. With size 100x50, anchor (0.5,
    // 0.5), position (200, 100) and scale 2, the pivot (50, 25) maps to (100, 50), so the origin
    // is (100, 50). With the anchor ignored it is (150, 75), and at scale 1 it is the position
    // itself.
    const Vec2 origin = position_ + (ignoreAnchor_ ? pivot : Vec2{}) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::nodeToWorldTransform() const {
    Affine transform = nodeToParentTransform();
    for (const Node* node = parent_; node; node = node->parent_)
        transform = transform.then(node->nodeToParentTransform());
    return transform;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Node* Node::getChildByTag(int tag) const {
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // A child must leave its old parent first; otherwise the call is reported and changes nothing,
    // z order and tag included.
    if (child->parent_) {
        Diagnostics::report("node added to a second parent: " + child->name_);
        return;
    }
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertSorted(child);
    // Comes last, so that `onEnter` already finds the child in its place in the tree.
    if (running_) child->onEnter();
}

void Node::insertSorted(Node* child) {
    // The upper bound puts the child behind those of equal z: a new 0 among 0, 0, 1 lands just
    // before the 1.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                        [](int zOrder, const Ref<Node>& other) { return zOrder < other->zOrder_; });
    children_.emplace(place, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Must precede the erase below, which may drop the last other reference while callers up the
    // stack still use the child.
    child->autorelease();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // `onExit` or `cleanup` may already have removed the child, and even given it a new parent.
    // The parent pointer is therefore cleared only if this call did the erasing.
    if (std::erase(children_, child) > 0) child->parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Goes through the virtual `removeChild`, so an override sees each removal. Children added by
    // callbacks meanwhile are not in the snapshot and stay.
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    // Erasing drops the parent's reference, so this one keeps the child alive until it is inserted
    // again. The child neither exits nor enters, and its actions and timers carry on.
    const Ref<Node> kept = child;
    std::erase(children_, child);
    child->zOrder_ = zOrder;
    insertSorted(child);
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback is entered by `addChild`. The test below
    // then avoids entering a child twice, and stops entering children once this node has itself
    // left.
    running_ = true;
    forEachChild(*this, [this](Node& child) {
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onExit() {
    running_ = false;
    forEachChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::visit() {
    if (!visible_) return;
    Renderer& renderer = Renderer::get();
    renderer.pushTransform(nodeToParentTransform(), orbit_,
                           {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
    const std::optional<Rect> clip = renderer.isDrawing() ? clipRect() : std::nullopt;
    if (clip) renderer.pushScissor(*clip);
    bool drawn = false;
    forEachChild(*this, [&](Node& child) {
        // The node is drawn just before its first child of z 0 or above: children at -1, 0 and 2
        // give -1, the node, 0, 2.
        if (child.zOrder_ >= 0 && !std::exchange(drawn, true)) draw();
        child.visit();
    });
    // Reached undrawn when there are no children or all those visited lie below 0.
    if (!drawn) draw();
    if (clip) renderer.popScissor();
    renderer.popTransform();
}

Action* Node::runAction(Action* action) {
    if (action) actions().start(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    actions().stop(this, action);
}
void Node::stopActionByTag(int tag) {
    actions().stopByTag(this, tag);
}
void Node::stopAllActions() {
    actions().stopAll(this);
}
int Node::numberOfRunningActions() const {
    return actions().count(this);
}

void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate(this, priority);
}
void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> tick) {
    scheduler().schedule(this, key, interval, true, std::move(tick));
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void()> call) {
    // Shares its keys with `schedule`, so a one-shot replaces a repeating timer of the same key.
    scheduler().schedule(this, key, delay, false, [call = std::move(call)](float) { call(); });
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}
void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}
void Node::unscheduleAll() {
    scheduler().unscheduleAll(this);
}

}  // namespace dugout
