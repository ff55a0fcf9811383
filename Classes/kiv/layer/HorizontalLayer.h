#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Lines its children up in one row. When it is right-aligned the first child is the rightmost.
class HorizontalLayer : public Node {
public:
    static HorizontalLayer* create(Vec2 padding, float gapX, bool rightAligned, bool autoResize) {
        return make<HorizontalLayer>(padding, gapX, rightAligned, autoResize);
    }
    bool init(Vec2 padding, float gapX, bool rightAligned, bool autoResize);

    // The width of the children and the gaps between them, as of the last refresh.
    Size getInnerSize() const { return innerSize_; }
    void setInnerSize(Size size) { innerSize_ = size; }

    Size calculateSize() const;
    // To be called after children were added, removed or resized.
    void refresh();
    // Appends.
    void addNodes(const NodeList& nodes);

private:
    float childrenWidth() const;

    Vec2 padding_;
    float gapX_ = 0;
    bool rightAligned_ = false;
    bool autoResize_ = false;
    Size innerSize_;
};

}  // namespace dugout
