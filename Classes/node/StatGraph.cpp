/*
 * Turns five ratings into the corners of a filled, bordered shape. `setStats` works out the points
 * from the node's size, which must be set before it, and `draw` just reads them.
 */
#include "node/StatGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Primitives.h"
#include "kiv/ui/FactoryRegister.h"
#include "model/Player.h"

namespace dugout {
namespace {

const FactoryRegister kElement("statGraph", [](NodeArgs& args) -> Node* {
    return StatGraph::create(args.getFloat("maxStat", 1), args.getColor4B(), args.getColor4B("borderColor"),
                             args.getFloat("borderWidth", 1));
});

}  // namespace

void StatGraph::setStats(const std::array<int, kStatCount>& stats) {
    const Vec2 center = getContentSize().center();
    const float radius = std::min(center.x, center.y);
    fan_.front() = center;
    for (size_t i = 0; i < kStatCount; ++i) {
        // With a maximum of 150, a rating of 75 reaches halfway out. The divisor is at least 1, so
        // a maximum of 0 does not divide by zero.
        const float share = std::clamp(static_cast<float>(stats[i]) / std::max(maxStat_, 1.f), 0.f, 1.f);
        const float clockwise = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kStatCount;
        // Sine for x and cosine for y start at the top and turn clockwise: the second corner, at
        // 72 degrees, points to about (0.95, 0.31).
        fan_[i + 1] = center + Vec2{std::sin(clockwise), std::cos(clockwise)} * (radius * share);
    }
    // Repeats the first corner to close the fan around the centre.
    fan_.back() = fan_[1];
}

void StatGraph::setStats(const Player& player, StatType type) {
    // Ratings without a matching field stay 0 and lie on the centre.
    std::array<int, kStatCount> stats{};
    const auto fields = player.getCategoryStats();
    for (size_t i = 0; i < stats.size() && i < fields.size(); ++i) stats[i] = player.getStat(fields[i].member, type);
    setStats(stats);
}

void StatGraph::draw() {
    drawSolidPolygon(fan_, color_);
    drawPolyline(getVertices(), true, borderWidth_, borderColor_);
}

}  // namespace dugout
