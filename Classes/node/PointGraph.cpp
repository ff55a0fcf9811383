#include "node/PointGraph.h"

#include <algorithm>

#include "engine/render/Primitives.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {
namespace {

const FactoryRegister kElement("qorPointGraph", [](NodeArgs& args) -> Node* {
    return PointGraph::create(args.getColor4B("color4"), args.getFloat("lineWidth", 1));
});

}  // namespace

void PointGraph::setPoints(std::span<const int> values) {
    const float step = getWidth() / (kMaxPoints - 1);
    points_.clear();
    for (int value : values.first(std::min(values.size(), kMaxPoints))) {
        points_.push_back({step * static_cast<float>(points_.size()), getHeight() * shareOfHeight(value)});
    }
}

float PointGraph::shareOfHeight(int value) const {
    if (value == 0 || maxY_ <= minY_) return 0;
    return static_cast<float>(std::clamp(value, minY_, maxY_) - minY_) / static_cast<float>(maxY_ - minY_);
}

void PointGraph::draw() {
    if (!points_.empty()) drawPolyline(points_, false, lineWidth_, color_);
}

}  // namespace dugout
