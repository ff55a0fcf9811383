/*
 * Shows a row of items as if on the rim of a wheel seen from the side, with the centre item
 * nearest. The nodes live in a list; those within the visible angle are wrapped in carriers that
 * hold their angle at rest. Drags and turns only change a rotation on top of that angle, which
 * rotate() turns into position, scale, brightness and drawing order. A drag or a turn ends in a
 * snap that update() plays out, and only then does the centre index move.
 */
#include "kiv/node/Wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kiv/util/AssertionBox.h"

namespace dugout {
namespace {

constexpr float kSlideThreshold = 30;
constexpr float kDepthRadius = 30;
// Spreads the depths before they are cut to whole numbers: angles of 10 and 12 degrees give 29544
// and 29344, where the radius alone would give 29 for both.
constexpr float kZOrdersPerDepth = 1000;
constexpr float kSnapDuration = 0.3f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Keeps an item that lies exactly at the limit from being lost to rounding.
constexpr float kAngleTolerance = 0.001f;

}  // namespace

bool WheelItem::init(Node* node, float degree, Vec2 anchor) {
    if (!node) return false;
    degree_ = degree;
    setAnchorPoint(anchor);
    changeTarget(node);
    return true;
}

Node* WheelItem::getTarget() const {
    // The wrapped node is the first child, because changeTarget() adds it before the shade.
    return getChildren().empty() ? nullptr : getChildren().front().get();
}

void WheelItem::changeTarget(Node* node) {
    removeAllChildren();
    setContentSize(node->getContentSize());
    node->setPosition(getContentSize().center());
    addChild(node);
    shade_ = LayerColor::create({0, 0, 0, 255}, getWidth(), getHeight());
    // Has the node's own z-order and is added after it, to lie over it without taking its place as
    // first child.
    addChild(shade_, node->getZOrder());
    // The shade is new and opaque, so the brightness kept so far has to be applied again.
    setBrightness(brightness_);
}

void WheelItem::setBrightness(float brightness) {
    brightness_ = std::clamp(brightness, 0.0f, 1.0f);
    // Brightness 1 makes the black shade clear, 0.5 gives it an opacity of 127, and 0 hides the
    // node in black.
    shade_->setOpacity(static_cast<uint8_t>((1 - brightness_) * 255));
}

Wheel* Wheel::wheel(Size size, float xAxisLength, float degreeGap, MenuHandler handler, int priority) {
    return make<Wheel>(size, xAxisLength, degreeGap, std::move(handler), priority);
}

Wheel::Wheel() : DragLayer(kSlideThreshold) {
    setSwallowsTouches(true);
    setStealTouches(false);
}

void Wheel::onEnter() {
    DragLayer::onEnter();
    // A snap still pending on entry is dropped: the items go back to rest around the unchanged
    // centre, and the delegate hears nothing.
    if (std::exchange(snap_, std::nullopt)) rotate(0);
    scheduleUpdate();
}

bool Wheel::init(Size size, float xAxisLength, float degreeGap, MenuHandler handler, int priority) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setTouchPriority(priority);
    xAxisLength_ = xAxisLength;
    degreeGap_ = degreeGap;
    handler_ = std::move(handler);
    return true;
}

void Wheel::setMinZ(float z) {
    // Turns the smallest depth still shown into an angle: 15 of 30 gives 60 degrees, 0 gives 90.
    // The clamp keeps acos() within its domain.
    maxAngle_ = std::acos(std::clamp(z / kDepthRadius, -1.0f, 1.0f)) / kRadiansPerDegree;
}

void Wheel::setItems(const NodeList& items, int centerIndex) {
    // Frees the nodes from their carriers first. A node that is also in the new list would
    // otherwise still have a parent, and rotate() would not wrap it.
    for (WheelItem* item : wheelItems()) removeWheelItem(*item);
    removeAllChildren();
    forgetTouch();
    snap_.reset();
    items_.assign(items.begin(), items.end());
    std::erase_if(items_, [](const Ref<Node>& item) { return !item; });
    // Clamped after the nulls are gone, so the index counts only real items. An empty wheel has
    // index 0.
    centerIndex_ = std::clamp(centerIndex, 0, std::max(itemCount() - 1, 0));
    rotate(0);
    tellFinished();
}

Node* Wheel::getCenterNode() const {
    return items_.empty() ? nullptr : items_[centerIndex_].get();
}

int Wheel::changeWheelItem(Node* oldNode, Node* newNode) {
    if (!oldNode || !newNode) {
        assertionBox("jni/../../Classes/kiv/node/Wheel", "changeWheelItem", 510);
        return -1;
    }
    const auto found = std::ranges::find(items_, oldNode, &Ref<Node>::get);
    if (found == items_.end()) return -1;
    // An item out of sight has no carrier, so only the list changes for it. The list still holds
    // the old node during this loop.
    for (WheelItem* item : wheelItems()) {
        if (item->containsTarget(oldNode)) item->changeTarget(newNode);
    }
    *found = newNode;
    return static_cast<int>(found - items_.begin());
}

// Returns a copy of the pointers, so callers may add, remove or reorder children while they loop.
std::vector<WheelItem*> Wheel::wheelItems() const {
    std::vector<WheelItem*> found;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<WheelItem*>(child)) found.push_back(item);
    }
    return found;
}

bool Wheel::isInRange(float angle) const {
    return std::abs(angle) <= maxAngle_ + kAngleTolerance;
}

void Wheel::rotate(float rotation) {
    if (items_.empty()) return;
    for (int index = 0; index < itemCount(); ++index) {
        const float degree = static_cast<float>(index - centerIndex_) * degreeGap_;
        Node* node = items_[index];
        // A node with a parent is already carried. With a gap of 30 and centre 2, item 3 rests at
        // 30 degrees, and a rotation of -30 brings it to the centre.
        if (!node->getParent() && isInRange(degree + rotation)) addChild(WheelItem::item(node, degree, itemAnchor_));
    }
    for (WheelItem* item : wheelItems()) {
        const float angle = item->getDegree() + rotation;
        if (isInRange(angle)) {
            updateWheelItem(*item, angle);
        } else {
            removeWheelItem(*item);
        }
    }
}

void Wheel::updateWheelItem(WheelItem& item, float angle) {
    const float depth = std::cos(angle * kRadiansPerDegree);
    // Maps the cosine to 0..1: 1 at the centre, 0.5 at 90 degrees, 0 at the back. Scales from 0.5
    // to 1 thus give 0.75 at 90 degrees.
    const float nearness = (depth + 1) / 2;
    const float scale = std::lerp(minScale_, maxScale_, nearness);
    item.setPosition(getContentSize().center() + Vec2{std::sin(angle * kRadiansPerDegree) * xAxisLength_, 0});
    item.setScale(scale);
    item.setBrightness(std::lerp(minBrightness_, maxBrightness_, nearness));
    reorderChild(&item, static_cast<int>(kDepthRadius * depth * kZOrdersPerDepth));
    if (delegate_) delegate_->wheelNodeScaled(this, item.getTarget(), scale);
}

// The carrier lives to the end of the frame, but its node must be free to come back at once.
void Wheel::removeWheelItem(WheelItem& item) {
    item.removeAllChildren();
    removeChild(&item);
}

void Wheel::tellFinished() {
    if (delegate_ && !items_.empty()) delegate_->wheelFinished(this, getCenterNode());
}

WheelItem* Wheel::findTouchNode(Vec2 location) const {
    for (WheelItem* item : wheelItems()) {
        // Only the centre item can be tapped.
        if (item->containsTarget(getCenterNode()) && item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

TouchProbe Wheel::probeTouch(Vec2 location) {
    // Takes no new touch while another is tracked or a snap is running, so a gesture starts from a
    // wheel at rest.
    if (isTracking() || snap_ || items_.empty() || !isShown() || !containsWorldPoint(location)) return {};
    return {true, handler_ ? findTouchNode(location) : nullptr};
}

void Wheel::onTapped(Vec2 location) {
    if (WheelItem* item = findTouchNode(location)) handler_(item);
}

float Wheel::angleAt(float x) const {
    if (xAxisLength_ <= 0) return 0;
    // The inverse of the sine in updateWheelItem(), so that a dragged item follows the finger:
    // with an axis of 100 and a width of 200, x = 150 is 30 degrees. Past the ends the angle stays
    // at 90.
    return std::asin(std::clamp((x - getWidth() / 2) / xAxisLength_, -1.0f, 1.0f)) / kRadiansPerDegree;
}

void Wheel::onDragStarted(float x) {
    dragStartAngle_ = angleAt(x);
    dragRotation_ = 0;
    if (delegate_) delegate_->wheelStarted(this, getCenterNode());
}

void Wheel::onDragMoved(float x) {
    // Measured from the start of the drag and not from the last move, since rotate() counts from
    // the angles at rest.
    dragRotation_ = angleAt(x) - dragStartAngle_;
    rotate(dragRotation_);
}

// A step turns the wheel to the right, which brings the previous item to the centre. Every drag makes at least one.
void Wheel::onDragEnded(float) {
    float steps = 0;
    if (degreeGap_ != 0) {
        // Rounds to the nearest step, with halves going down: at a gap of 30, 40 degrees give 1
        // step, 45 still 1, and 50 give 2.
        steps = std::ceil(dragRotation_ / degreeGap_ - 0.5f);
        if (steps == 0) steps = dragRotation_ < 0 ? -1 : 1;
    }
    // Keeps the new centre inside the list. With 5 items and centre 0 the range is -4 to 0, so a
    // drag to the right snaps back.
    steps = std::clamp(steps, static_cast<float>(centerIndex_ + 1 - itemCount()), static_cast<float>(centerIndex_));
    snap_ = Snap{static_cast<int>(steps)};
}

void Wheel::turn(int items) {
    if (isTracking() || snap_ || items_.empty()) return;
    // The sign is reversed, as a positive count goes to later items. With 5 items and centre 3,
    // turn(4) gives -1. An empty list is refused above because its bounds would cross.
    const int steps = std::clamp(-items, centerIndex_ + 1 - itemCount(), centerIndex_);
    if (steps == 0) return;
    if (delegate_) delegate_->wheelStarted(this, getCenterNode());
    // update() starts the snap from this rotation; a value left by the last drag would make the
    // wheel jump.
    dragRotation_ = 0;
    snap_ = Snap{steps};
}

void Wheel::update(float dt) {
    if (!snap_) return;
    // Capped, so the last frame lands exactly on the target.
    snap_->elapsed = std::min(snap_->elapsed + dt, kSnapDuration);
    const Snap snap = *snap_;
    const float target = static_cast<float>(snap.steps) * degreeGap_;
    rotate(std::lerp(dragRotation_, target, snap.elapsed / kSnapDuration));
    // The delegate is called during rotate() and may clear the snap, for example through
    // setItems(). The steps then no longer apply, which is also why a copy was taken.
    if (snap.elapsed < kSnapDuration || !snap_) return;

    snap_.reset();
    centerIndex_ -= snap.steps;
    // Moves the rest angles along with the index. One step at a gap of 30 takes the centre from 2
    // to 1, and item 1 from -30 to 0 degrees, just what rotate() would give a new carrier.
    for (WheelItem* item : wheelItems()) item->setDegree(item->getDegree() + target);
    // Comes last, so the delegate sees the new centre and may start another turn.
    tellFinished();
}

}  // namespace dugout
