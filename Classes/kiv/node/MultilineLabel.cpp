/*
 * Stacks the given lines from the top down: it first measures them for the size of the node, then
 * places each by its top edge.
 */
#include "kiv/node/MultilineLabel.h"

#include <algorithm>

#include "kiv/node/Alignment.h"

namespace dugout {

bool MultilineLabel::init(const NodeList& lines, TextAlignment halign, float gapY) {
    for (Node* line : lines) addChild(line);
    if (getChildren().empty()) return true;

    // Starts one gap short, as each line adds one: three lines of 20 with gaps of 5 make -5 + 3 *
    // 25 = 70.
    Size size{0, -gapY};
    for (const Node* line : getChildren()) {
        size = {std::max(size.width, line->getWidth()), size.height + gapY + line->getHeight()};
    }
    setContentSize(size);

    const float ratio = alignmentRatio(halign);
    float y = size.height;
    for (Node* line : getChildren()) {
        line->setAnchorPoint({ratio, 1});
        line->setPosition({size.width * ratio, y});
        y -= line->getHeight() + gapY;
    }
    return true;
}

}  // namespace dugout
