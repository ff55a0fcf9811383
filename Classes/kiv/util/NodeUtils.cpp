/*
 * Creates plain nodes and walks node trees. The walks are recursive and visit a parent before its
 * children, in child order. findNodeByTag does the searching for the findNode template, which
 * calls reportWrongType when the cast fails.
 */
#include "kiv/util/NodeUtils.h"

#include <fmt/format.h>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Protocols.h"
#include "kiv/util/TypeName.h"

namespace dugout::NodeUtils {

Node* node() {
    return node(winSize().width, winSize().height, {});
}

Node* node(float width, float height, Vec2 anchor) {
    Node* result = Node::create();
    result->setContentSize({width, height});
    result->setAnchorPoint(anchor);
    return result;
}

void setChildrenVisible(Node* node, bool visible) {
    // Direct children only; the node's own flag is untouched.
    for (Node* child : node->getChildren()) child->setVisible(visible);
}

void setTreeOpacity(Node* node, uint8_t opacity) {
    if (!node) return;
    // A node without an opacity is passed over, but its children are still visited.
    if (auto* colored = dynamic_cast<ColorProtocol*>(node)) colored->setOpacity(opacity);
    for (Node* child : node->getChildren()) setTreeOpacity(child, opacity);
}

Node* findNodeByTag(Node* root, int tag) {
    if (!root || root->getTag() == tag) return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findNodeByTag(child, tag)) return found;
    }
    return nullptr;
}

void reportWrongType(const Node& node, const std::type_info& wanted) {
    Diagnostics::report(
        fmt::format("the node with tag {} is a {}, not a {}", node.getTag(), typeName(typeid(node)), typeName(wanted)));
}

}  // namespace dugout::NodeUtils
