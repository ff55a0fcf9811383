#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Protocols.h"

namespace dugout {

// The thumb of a scroll view: two caps and a body cut from one image. It hangs from its top-left corner.
class ScrollBar : public Node, public ColorProtocol {
public:
    static ScrollBar* node(float height) { return make<ScrollBar>(height); }
    bool init(float height);

    void show();
    // Fades out.
    void hide();

    Color3 getColor() const override { return kWhite; }
    void setColor(Color3) override {}
    uint8_t getOpacity() const override { return 255; }
    void setOpacity(uint8_t opacity) override;
};

}  // namespace dugout
