/*
 * Scales the clip's width from its left edge, with negative ratios counted as 0.
 */
#include "kiv/node/ClippingNode.h"

#include <algorithm>

namespace dugout {

std::optional<Rect> ClippingNode::clipRect() const {
    Rect clip = worldBounds();
    clip.width *= std::max(widthRatio_, 0.0f);
    return clip;
}

}  // namespace dugout
