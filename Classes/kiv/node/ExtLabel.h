#pragma once

#include <array>

#include "engine/node/LabelTTF.h"

namespace dugout {

// A label with two colours to switch between.
class ExtLabel : public LabelTTF {
public:
    static ExtLabel* create(const std::string& text, const std::string& font, float size, Color3 color1,
                            Color3 color2) {
        return make<ExtLabel>(text, font, size, color1, color2);
    }
    bool init(const std::string& text, const std::string& font, float size, Color3 color1, Color3 color2);

    // 0 or 1; anything else is ignored.
    void setColorIndex(int index);

private:
    std::array<Color3, 2> colors_;
    int colorIndex_ = 0;
};

}  // namespace dugout
