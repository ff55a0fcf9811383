/*
 * Scrolls one child vertically, with inertia and a spring back. A press stops any motion, each
 * drag step moves the content by the finger's travel times a resistance and is kept as the
 * velocity, and the release starts a timer that repeats the step with friction. Once the step is
 * small, `onScrollFinished` eases the content back into its range and hides the bar. The bar
 * exists only for content taller than the view, and without it no touch is claimed.
 */
#include "kiv/node/ClippingScrollNode.h"

#include <algorithm>
#include <cmath>

#include "AppContext.h"
#include "engine/action/Actions.h"

namespace dugout {
namespace {

constexpr int kContentTag = 1;
constexpr float kSlideLength = 10;  // Design units, as is the next.
constexpr float kBarInset = 2;
constexpr float kFriction = 0.95f;
constexpr float kRestingVelocity = 1;
constexpr float kOvershootStiffness = 1.8f;
constexpr const char* kCoastTimer = "coast";

}  // namespace

ClippingScrollNode::ClippingScrollNode() : DragLayer(toPoints(kSlideLength)) {
    setAnchorPoint({});
}

void ClippingScrollNode::onEnter() {
    DragLayer::onEnter();
    scheduleUpdate();
}

Node* ClippingScrollNode::getScrollChild() const {
    return getChildByTag(kContentTag);
}

void ClippingScrollNode::setScrollChild(Node* content, bool withScrollBar) {
    // This finds the old content by its tag, so it has to come before the removal.
    stopMoving();
    removeAllChildren();
    scrollBar_ = nullptr;
    if (!content) return;
    adjustAnchor(*content);
    addChild(content, 0, kContentTag);
    if (withScrollBar) createScrollBar(*content);
}

void ClippingScrollNode::reset() {
    if (scrollBar_) scrollBar_->removeFromParent();
    scrollBar_ = nullptr;
    Node* content = getScrollChild();
    if (!content) return;
    stopMoving();
    adjustAnchor(*content);
    // The bar is built anew because its length, and whether there is one at all, depend on the
    // content's height.
    createScrollBar(*content);
}

void ClippingScrollNode::setScrollChildPos(Vec2 position, bool clamp) {
    Node* content = getScrollChild();
    if (!content) return;
    // `bottomPosition` is never less than the view's height, so the bounds stay in order for short
    // content too. A view of 300 over content of 1000 allows 300 to 1000.
    if (clamp) position.y = std::clamp(position.y, getHeight(), bottomPosition(*content));
    content->setAnchorPoint({0, 1});
    content->setPosition(position);
    // An unclamped position outside the range is eased back from here.
    onScrollFinished();
}

void ClippingScrollNode::setScrollChildBottom() {
    if (const Node* content = getScrollChild()) setScrollChildPos({0, bottomPosition(*content)}, false);
}

void ClippingScrollNode::setScrollBarVisible(bool visible) {
    scrollBarVisible_ = visible;
    if (!visible && scrollBar_) scrollBar_->setVisible(false);
}

void ClippingScrollNode::adjustAnchor(Node& content) const {
    float anchorY = 1;
    // Empty content, and content that fills the view, hangs from the top whatever the alignment.
    if (content.getHeight() > 0 && content.getHeight() < getHeight()) {
        if (alignment_ == Alignment::Middle) anchorY = 0.5f;
        if (alignment_ == Alignment::Bottom) anchorY = 0;
    }
    content.setAnchorPoint({0, anchorY});
    content.setPosition({0, getHeight() * anchorY});
}

void ClippingScrollNode::createScrollBar(const Node& content) {
    if (content.getHeight() <= getHeight() || getHeight() <= 0) return;
    // The bar takes the share of the view that the view takes of the content: 300 over 1000 gives
    // a bar of 90.
    ScrollBar* bar = ScrollBar::node(std::round(getHeight() * getHeight() / content.getHeight()));
    bar->setPosition({getWidth() - bar->getWidth() - toPoints(kBarInset), getHeight()});
    bar->setVisible(scrollBarVisible_ && initScrollBarVisible_);
    addChild(bar);
    if (bar->isVisible()) bar->hide();
    scrollBar_ = bar;
}

float ClippingScrollNode::bottomPosition(const Node& content) const {
    return std::max(getHeight(), content.getHeight());
}

void ClippingScrollNode::update(float) {
    if (!scrollBar_ || !scrollBar_->isVisible()) return;
    const Node* content = getScrollChild();
    const float range = content ? content->getHeight() - getHeight() : 0;
    if (range <= 0) return;
    const float offset = std::clamp(content->getPosition().y - getHeight(), 0.0f, range);
    // With a view of 300, a bar of 90 and a range of 700, an offset of 350 puts the bar at 300 -
    // 105 = 195. The clamped offset keeps it inside the view while the content overshoots.
    scrollBar_->setPositionY(getHeight() - std::ceil((getHeight() - scrollBar_->getHeight()) * offset / range));
}

TouchProbe ClippingScrollNode::probeTouch(Vec2 location) {
    // A touch is refused while another is being tracked.
    return {scrollBar_ && !isTracking() && isShown() && getScrollChild() && containsWorldPoint(location)};
}

void ClippingScrollNode::onPressed() {
    stopMoving();
}

void ClippingScrollNode::onDragStarted(float y) {
    fingerY_ = y;
    // Forgets the speed of an earlier coast, so a drag that ends without a move doesn't carry on
    // with it.
    velocity_ = 0;
    if (scrollBar_ && scrollBarVisible_) scrollBar_->show();
}

void ClippingScrollNode::onDragMoved(float y) {
    moveContent(y - fingerY_);
    // Keeps the latest position, so that each move yields only the step since the one before.
    fingerY_ = y;
}

void ClippingScrollNode::onDragEnded(float) {
    schedule(kCoastTimer, 0, [this](float) { coast(); });
}

// Falls from about a half, just past an end, to nothing a whole view past it.
float ClippingScrollNode::getResistance(const Node& content) const {
    const float y = content.getPosition().y;
    // At most one of the differences is positive, and neither is while the content lies within its
    // range.
    const float overshoot = std::max(getHeight() - y, y - bottomPosition(content));
    if (overshoot <= 0) return 1;
    // In a view of 300, an overshoot of 30 gives 270 / 540 = 0.5.
    return overshoot < getHeight() ? (getHeight() - overshoot) / (getHeight() * kOvershootStiffness) : 0;
}

void ClippingScrollNode::moveContent(float step) {
    Node* content = getScrollChild();
    // The velocity is the step after resistance, so a release past an end coasts on more slowly
    // and is damped again in each frame.
    velocity_ = content ? step * getResistance(*content) : 0;
    if (content) content->setPositionY(content->getPosition().y + velocity_);
}

void ClippingScrollNode::coast() {
    moveContent(velocity_);
    velocity_ *= kFriction;
    // Within the range, a velocity of 10 takes 45 frames to come to rest.
    if (std::abs(velocity_) > kRestingVelocity) return;
    unschedule(kCoastTimer);
    onScrollFinished();
}

void ClippingScrollNode::stopMoving() {
    // Both the coast and the spring back move the content, and either would pull against a new
    // drag.
    unschedule(kCoastTimer);
    if (Node* content = getScrollChild()) content->stopAllActions();
}

void ClippingScrollNode::onScrollFinished() {
    if (Node* content = getScrollChild()) {
        const float y = content->getPosition().y;
        const float rest = std::clamp(y, getHeight(), bottomPosition(*content));
        if (rest != y) content->runAction(Ease::create(MoveTo::create(aniTime_, Vec2{0, rest}), Curve::ExponentialOut));
    }
    if (scrollBar_) scrollBar_->hide();
}

}  // namespace dugout
