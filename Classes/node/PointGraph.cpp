/*
 * Turns a few numbers into points within the node and draws them as a line with round marks.
 * `setPoints` works with the size and limits of that moment, and `draw` just reads the stored
 * points, so a later change of size needs another `setPoints`.
 */
#include "node/PointGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "AppContext.h"
#include "engine/render/Primitives.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {
namespace {

const FactoryRegister kElement("qorPointGraph", [](NodeArgs& args) -> Node* {
    // The line keeps its width at every resolution.
    return PointGraph::create(args.getColor4B("color4"), args.getFloat("lineWidth", 1));
});

// Each day is marked, so that a week's first day shows before there is a line to draw.
void drawDot(Vec2 center, float radius, Color4 color) {
    constexpr int kCorners = 12;
    std::array<Vec2, kCorners> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCorners;
        corners[static_cast<size_t>(i)] = {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    }
    drawSolidPolygon(corners, color);
}

}  // namespace

void PointGraph::setPoints(std::span<const int> values) {
    // Seven points have six gaps between them: a width of 120 gives steps of 20, with the seventh
    // point on the right edge.
    const float step = getWidth() / (kMaxPoints - 1);
    points_.clear();
    for (int value : values.first(std::min(values.size(), kMaxPoints))) {
        points_.push_back({step * static_cast<float>(points_.size()), getHeight() * shareOfHeight(value)});
    }
}

float PointGraph::shareOfHeight(int value) const {
    // The second test also keeps the division below from a zero or negative range.
    if (value == 0 || maxY_ <= minY_) return 0;
    // Between 500 and 3000, 1750 gives 0.5. Values outside are held at the edges: 400 gives 0 and
    // 3500 gives 1.
    return static_cast<float>(std::clamp(value, minY_, maxY_) - minY_) / static_cast<float>(maxY_ - minY_);
}

void PointGraph::draw() {
    if (points_.size() > 1) drawPolyline(points_, false, lineWidth_, color_);
    for (const Vec2& point : points_) drawDot(point, std::max(lineWidth_ * 1.8F, toPoints(3)), color_);
}

}  // namespace dugout
