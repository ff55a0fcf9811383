#pragma once

#include "engine/scene/Node.h"
#include "kiv/node/WidthRatioProtocol.h"

namespace dugout {

// Confines its children to its own rectangle, or to a fraction of it from the left.
class ClippingNode : public Node, public WidthRatioProtocol {
public:
    static ClippingNode* node() { return construct<ClippingNode>(); }

    float getWidthRatio() const override { return widthRatio_; }
    void setWidthRatio(float ratio) override { widthRatio_ = ratio; }
    std::optional<Rect> clipRect() const override;

private:
    float widthRatio_ = 1;
};

}  // namespace dugout
