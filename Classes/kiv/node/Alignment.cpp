/*
 * Turns a text alignment into a fraction and uses it to share out the width that a row of scaled
 * children leaves free.
 */
#include "kiv/node/Alignment.h"

namespace dugout {

float alignmentRatio(TextAlignment alignment) {
    if (alignment == TextAlignment::Left) return 0;
    return alignment == TextAlignment::Right ? 1 : 0.5f;
}

void lineUpChildren(const Node& parent, TextAlignment alignment, float y) {
    float spare = parent.getWidth();
    for (const Node* child : parent.getChildren()) spare -= child->getWidth() * child->getScaleX();
    // In a width of 100, children of 30 and 50 leave 20, so the row starts at 0, 10 or 20.
    float x = spare * alignmentRatio(alignment);
    for (Node* child : parent.getChildren()) {
        child->setAnchorPoint({0, 0.5f});
        child->setPosition({x, y});
        x += child->getWidth() * child->getScaleX();
    }
}

}  // namespace dugout
