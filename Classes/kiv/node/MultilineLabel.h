#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace dugout {

// A stack of lines that is as wide as the widest of them.
class MultilineLabel : public Node {
public:
    static MultilineLabel* node(const NodeList& lines, TextAlignment halign, float gapY) {
        return make<MultilineLabel>(lines, halign, gapY);
    }
    bool init(const NodeList& lines, TextAlignment halign, float gapY);
};

}  // namespace dugout
