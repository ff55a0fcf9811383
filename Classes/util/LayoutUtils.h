#pragma once

#include <string>

namespace dugout {

class Node;
class NodeContext;

// Replaces the node's contents with the definition's. The node stays where its parent has put it.
void rebuildInPlace(Node* node, const std::string& definition, NodeContext& ctx);

// Sets the text of the label with this tag under `root`, if there is one.
void setLabelText(Node* root, int tag, const std::string& text);

// Puts "existImg" and "imgPath", unless the path is empty or "null", which is how the server says that there is none.
void putImage(NodeContext& ctx, const std::string& imgPath);

}  // namespace dugout
