#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Whether the point lies inside every ancestor, which is what keeps the rows scrolled out of a list from being tapped.
// A paged layer does not count: its pages lie beside its bounds.
bool ancestorsContain(const Node& node, Vec2 world);

// The first visible child that contains the point, or null.
Node* childAt(const Node& parent, Vec2 world);

}  // namespace dugout
