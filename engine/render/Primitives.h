#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace dugout {

// Shapes with smooth edges, for a node's `draw`. Points and widths are in its space; colours are not premultiplied.

// A fan of triangles about the first point.
void drawSolidPolygon(std::span<const Vec2> points, Color4 color);
void drawPolyline(std::span<const Vec2> points, bool closed, float width, Color4 color);

}  // namespace dugout
