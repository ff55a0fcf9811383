#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace dugout {

// A node with a colour and an opacity. Neither passes on to its children.
class ColorProtocol {
public:
    virtual ~ColorProtocol() = default;
    virtual Color3 getColor() const = 0;
    virtual void setColor(Color3 color) = 0;
    virtual uint8_t getOpacity() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
};

// A node that shows a text.
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual const std::string& getString() const = 0;
    virtual void setString(const std::string& text) = 0;
};

}  // namespace dugout
