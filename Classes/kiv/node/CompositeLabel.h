/*
 * Adding a child runs the line-up over this node again, centred on half its current height, so a
 * height set afterwards takes effect only with the next child.
 */
#pragma once

#include "kiv/node/Alignment.h"

namespace dugout {

// Aligns its children as one line of text.
class CompositeLabel : public Node {
public:
    static CompositeLabel* node(TextAlignment halign) { return construct<CompositeLabel>(halign); }
    explicit CompositeLabel(TextAlignment halign) : halign_(halign) {}

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override {
        Node::addChild(child, zOrder, tag);
        lineUpChildren(*this, halign_, getHeight() / 2);
    }

private:
    TextAlignment halign_;
};

}  // namespace dugout
