/*
 * Moves a row of pages under the finger and settles on one of them. The position of the layer
 * itself is the scroll state: page n is on show when the layer stands n widths to the left.
 * currentScreen_ names the page it rests on or is sliding to, and drags are measured from that
 * page. A drag ends in moveToPage, which slides and then tells the delegate, while a lost touch
 * jumps back through selectPage.
 */
#include "kiv/layer/ScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "kiv/layer/HitTest.h"

namespace dugout {
namespace {

constexpr float kSlideLength = 30;
constexpr float kMoveSeconds = 0.3f;
constexpr int kMoveActionTag = 1;

}  // namespace

ScrollLayer* ScrollLayer::layerWithTouch(MenuHandler handler) {
    ScrollLayer* created = layer();
    created->initWithTouch(std::move(handler));
    return created;
}

ScrollLayer::ScrollLayer() : DragLayer(kSlideLength), marginOffset_(winSize().width) {}

bool ScrollLayer::initWithTouch(MenuHandler handler) {
    handler_ = std::move(handler);
    return true;
}

void ScrollLayer::addPage(Node* page) {
    if (!page) return;
    pages_.emplace_back(page);
    updatePages();
}

void ScrollLayer::updatePages() {
    int index = 0;
    for (Node* page : pages_) {
        page->setAnchorPoint({});
        // The layer moves left to show a page, so the page lies as far to the right: at width 300,
        // page 2 sits at x 600 and is shown with the layer at -600.
        page->setPosition(-positionForPageWithNumber(index++));
        if (!page->getParent()) addChild(page);
    }
}

void ScrollLayer::removeAll() {
    pages_.clear();
    removeAllChildren();
    // A slide still running would go on moving the emptied layer.
    stopActionByTag(kMoveActionTag);
    setPosition({});
    currentScreen_ = 0;
    forgetTouch();
}

int ScrollLayer::pageNumberForPosition(Vec2 position) const {
    if (pages_.empty() || getWidth() <= 0) return 0;
    // Rounds to the nearest page, with a tie going to the lower one: at width 300, x -450 gives
    // page 1 and x -460 gives page 2.
    const float nearest = std::ceil(-position.x / getWidth() - 0.5f);
    return static_cast<int>(std::clamp(nearest, 0.0f, static_cast<float>(getTotalScreens() - 1)));
}

Vec2 ScrollLayer::positionForPageWithNumber(int page) const {
    return {static_cast<float>(-page) * getWidth(), 0};
}

void ScrollLayer::moveToPage(int page) {
    if (!hasPage(page)) return;
    currentScreen_ = page;
    // Only one slide runs at a time. One that is cut short never reaches its Call, so the delegate
    // does not hear of it.
    stopActionByTag(kMoveActionTag);
    runAction(Sequence::create({MoveTo::create(kMoveSeconds, positionForPageWithNumber(page)),
                                Call::create({this, &ScrollLayer::moveToPageEnded})}))
        ->setTag(kMoveActionTag);
}

void ScrollLayer::moveToPageEnded() {
    if (delegate_) delegate_->scrollLayerScrolledToPageNumber(this, currentScreen_);
}

void ScrollLayer::selectPage(int page) {
    if (!hasPage(page)) return;
    currentScreen_ = page;
    stopActionByTag(kMoveActionTag);
    setPosition(positionForPageWithNumber(page));
}

// The layer's bounds travel with its first page, so a swipe may begin anywhere.
TouchProbe ScrollLayer::probeTouch(Vec2 location) {
    if (isTracking()) return {};
    return {true, tappedPage(location)};
}

Node* ScrollLayer::tappedPage(Vec2 location) const {
    return handler_ && isShown() ? childAt(*this, location) : nullptr;
}

void ScrollLayer::onTapped(Vec2 location) {
    if (Node* page = tappedPage(location)) handler_(page);
}

void ScrollLayer::onDragStarted(float x) {
    // Taken where the drag began, not at the press, so the layer does not jump by the distance
    // already covered.
    touchStartX_ = x;
    stopActionByTag(kMoveActionTag);
    if (delegate_) delegate_->scrollLayerScrollingStarted(this);
}

void ScrollLayer::onDragMoved(float x) {
    if (pages_.empty()) return;
    const float wanted = positionForPageWithNumber(currentScreen_).x + x - touchStartX_;
    const float within = std::clamp(wanted, positionForPageWithNumber(getTotalScreens() - 1).x, 0.0f);
    // Beyond the first or last page the pull is scaled: with a window 480 wide and an offset of
    // 120, dragging 80 past the edge moves the layer 20.
    setPosition({within + (wanted - within) * marginOffset_ / winSize().width, 0});
}

void ScrollLayer::onDragEnded(float x) {
    const float travel = x - touchStartX_;
    int page = currentScreen_;
    if (std::abs(travel) >= changePageLength_) {
        page = pageNumberForPosition(getPosition());
        const int neighbour = travel < 0 ? page + 1 : page - 1;
        // A drag long enough to change the page but too short to bring the next one nearest still
        // turns one page. At either end there is no neighbour, and the layer slides back.
        if (page == currentScreen_ && hasPage(neighbour)) page = neighbour;
    }
    moveToPage(page);
}

}  // namespace dugout
