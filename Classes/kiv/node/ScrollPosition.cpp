/*
 * Saves a scroll view's content position and puts it back into a view filled later, either
 * directly or by way of a context's keys.
 */
#include "kiv/node/ScrollPosition.h"

#include <utility>

#include "kiv/node/ClippingScrollNode.h"
#include "kiv/ui/NodeContext.h"

namespace dugout {
namespace {

// Stands for "none" in the context, which holds plain floats.
constexpr Vec2 kNoPosition{-1, -1};

}  // namespace

ClippingScrollNode* scrollViewOf(Node* node) {
    for (; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<ClippingScrollNode*>(node)) return view;
    }
    return nullptr;
}

ScrollPosition::ScrollPosition(Node* list) {
    const ClippingScrollNode* view = scrollViewOf(list);
    if (view && view->getScrollChild()) position_ = view->getScrollChild()->getPosition();
}

ScrollPosition::ScrollPosition(const NodeContext& ctx) {
    const Vec2 position{ctx.getFloat("scrollPosX", kNoPosition.x), ctx.getFloat("scrollPosY", kNoPosition.y)};
    // Counts as none only if both values are -1, so (-1, 40) is a position.
    if (position != kNoPosition) position_ = position;
}

void ScrollPosition::putInto(NodeContext& ctx) const {
    // Writes the keys even without a position, so a reader gets "none" and not an earlier value.
    ctx.putFloat("scrollPosX", position_.value_or(kNoPosition).x);
    ctx.putFloat("scrollPosY", position_.value_or(kNoPosition).y);
}

void ScrollPosition::restore(Node* list) {
    // Taken out before the checks, so it is forgotten even if the list cannot scroll, and a second
    // call does nothing.
    const auto position = std::exchange(position_, std::nullopt);
    ClippingScrollNode* view = scrollViewOf(list);
    // Content that fits has no bar and nowhere to go.
    if (position && view && view->getScrollBar()) view->setScrollChildPos(*position, true);
}

}  // namespace dugout
