#pragma once

#include <string>

#include "engine/base/Geometry.h"

// What the widgets that take their look from a layout share. Their sizes are design units.
namespace dugout {

class Node;
class NodeContext;
struct NodeArgs;

// The element's width and height as written.
Size readDesignSize(const NodeArgs& args);
// Gives the widget the element's anchor, position and tag.
Node* placeWidget(NodeArgs& args, Node* widget);
// A context with "width" and "height".
NodeContext sizeContext(Size size);
// Replaces a widget's children with those of a definition, and leaves the widget where it is.
void redrawInPlace(Node* widget, const std::string& definition, NodeContext& ctx);
// Whether a picture that a server names is on this device.
bool isDownloaded(const std::string& imgPath);

}  // namespace dugout
