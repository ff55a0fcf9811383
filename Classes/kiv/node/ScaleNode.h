#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Centres each child as it is added and scales it to the node's size.
class ScaleNode : public Node {
public:
    static ScaleNode* node(bool showAll, bool fixedRatio) { return make<ScaleNode>(showAll, fixedRatio); }
    bool init(bool showAll, bool fixedRatio);

    // With a fixed ratio the child either fits inside the node (show all) or covers it.
    void setShowAll(bool showAll) { showAll_ = showAll; }
    void setFixedRatio(bool fixedRatio) { fixedRatio_ = fixedRatio; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    void scaleToFit(Node& child) const;

    bool showAll_ = true;
    bool fixedRatio_ = true;
};

}  // namespace dugout
