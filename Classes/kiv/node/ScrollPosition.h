#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace dugout {

class ClippingScrollNode;
class Node;
class NodeContext;

// The scroll view that is the node or holds it; null when there is none.
ClippingScrollNode* scrollViewOf(Node* node);

// Where a list was scrolled to, carried from one view to the next. `list` is a scroll view or a node inside one.
class ScrollPosition {
public:
    // None.
    ScrollPosition() = default;
    explicit ScrollPosition(Node* list);
    // From the keys "scrollPosX" and "scrollPosY".
    explicit ScrollPosition(const NodeContext& ctx);

    void putInto(NodeContext& ctx) const;
    // Scrolls the list there, within its range, and forgets the position. Call it after the list is filled.
    void restore(Node* list);
    explicit operator bool() const { return position_.has_value(); }

private:
    std::optional<Vec2> position_;
};

}  // namespace dugout
