#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"

namespace dugout::NodeUtils {

// An empty node: of the window's size, or of the one given.
Node* node();
Node* node(float width, float height, Vec2 anchor);

void setChildrenVisible(Node* node, bool visible);
// Sets the opacity of the node and of every descendant that has one.
void setTreeOpacity(Node* node, uint8_t opacity);

// Depth first, starting with `root` itself, which may be null.
Node* findNodeByTag(Node* root, int tag);

void reportWrongType(const Node& node, const std::type_info& wanted);

// Null when there is no such node, and also, with a diagnostic, when it is not a T.
template <class T = Node>
T* findNode(Node* root, int tag) {
    Node* node = findNodeByTag(root, tag);
    T* typed = dynamic_cast<T*>(node);
    if (node && !typed) reportWrongType(*node, typeid(T));
    return typed;
}

}  // namespace dugout::NodeUtils
