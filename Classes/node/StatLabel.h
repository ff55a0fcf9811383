#pragma once

#include "engine/node/LabelTTF.h"

namespace dugout {

// A rating, coloured by how good it is. `color` is for the ordinary ones, below 70.
class StatLabel {
public:
    static LabelTTF* create(int stat, const char* fontName, float fontSize, Color3 color);
};

}  // namespace dugout
