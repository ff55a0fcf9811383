#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace dugout {

// A week of ladder points as a line.
class PointGraph : public Node {
public:
    static constexpr size_t kMaxPoints = 7;

    static PointGraph* create(Color4 color, float lineWidth) { return construct<PointGraph>(color, lineWidth); }
    PointGraph(Color4 color, float lineWidth) : color_(color), lineWidth_(lineWidth) {}

    // The values at the bottom and top edges. They take effect with the next `setPoints`.
    int getMinY() const { return minY_; }
    void setMinY(int minY) { minY_ = minY; }
    int getMaxY() const { return maxY_; }
    void setMaxY(int maxY) { maxY_ = maxY; }

    // Values beyond the seventh are left out. 0 means no record, and lies on the bottom edge.
    void setPoints(std::span<const int> values);
    const std::vector<Vec2>& getPoints() const { return points_; }
    float getLineWidth() const { return lineWidth_; }

    void draw() override;

private:
    float shareOfHeight(int value) const;

    Color4 color_;
    float lineWidth_;
    int minY_ = 500;
    int maxY_ = 3000;
    std::vector<Vec2> points_;
};

}  // namespace dugout
