#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/Protocols.h"

namespace dugout {

// What every node that paints itself has: a colour, an opacity, a blend function and its anchor at the centre.
template <class Base>
class ColorNode : public Base, public ColorProtocol {
public:
    ColorNode() { this->setAnchorPoint({0.5f, 0.5f}); }

    Color3 getColor() const override { return color_; }
    void setColor(Color3 color) override { color_ = color; }
    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

protected:
    // Whether drawing would change nothing. Under other blend functions even a clear colour has an effect.
    bool isClear() const { return opacity_ == 0 && blend_ == kBlendNormal; }

private:
    Color3 color_;
    uint8_t opacity_ = 255;
    BlendFunc blend_;
};

}  // namespace dugout
