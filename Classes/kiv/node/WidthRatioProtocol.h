#pragma once

namespace dugout {

// A node that shows a fraction of its width, as a gauge does.
class WidthRatioProtocol {
public:
    virtual ~WidthRatioProtocol() = default;
    virtual float getWidthRatio() const = 0;
    virtual void setWidthRatio(float ratio) = 0;
};

}  // namespace dugout
