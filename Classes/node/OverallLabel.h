#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// A player's overall in the bitmap font, coloured by its cost. Two digits, unless `showAll` allows a third.
class OverallBMLabel : public Node {
public:
    static OverallBMLabel* create(int overall, Size size, Vec2 anchor, float heightRatio, bool showAll) {
        return make<OverallBMLabel>(overall, size, anchor, heightRatio, showAll);
    }
    bool init(int overall, Size size, Vec2 anchor, float heightRatio, bool showAll);
};

// The last two digits of an overall as plain text.
class OverallLabel : public Node {
public:
    static OverallLabel* create(int overall, int cost, Size size, float fontSize) {
        return make<OverallLabel>(overall, cost, size, fontSize);
    }
    bool init(int overall, int cost, Size size, float fontSize);
};

}  // namespace dugout
