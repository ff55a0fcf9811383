/*
 * Intersects rectangles and maps, chains and inverts affine transforms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace dugout {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // start at 20 with a width of max(0, 10 - 20).
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Affine::apply(const Rect& rect) const {
    // A rotation can make any corner the outermost, so all four are mapped.
    const Vec2 p = apply(rect.origin());
    const Vec2 q = apply(Vec2{rect.maxX(), rect.y});
    const Vec2 r = apply(Vec2{rect.x, rect.maxY()});
    const Vec2 s = apply(Vec2{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::then(const Affine& outer) const {
    // This mapping's offset is itself a point that the outer one moves.
    const Vec2 origin = outer.apply(Vec2{tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            origin.x,
            origin.y};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    // A zero matrix ignores the point it is given, so the offset alone decides the result.
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace dugout
