#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace dugout {

// 0 at the left, 1 at the right: both the anchor of aligned content and its share of the width.
float alignmentRatio(TextAlignment alignment);

// Puts the children side by side within the parent's width, centred on the height `y`.
void lineUpChildren(const Node& parent, TextAlignment alignment, float y);

}  // namespace dugout
