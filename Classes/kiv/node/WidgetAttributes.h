#pragma once

#include "engine/input/Menu.h"
#include "kiv/layer/Grid.h"
#include "kiv/ui/FactoryRegister.h"

// What the factories of several widgets read alike.
namespace dugout {

inline int readPriority(const NodeArgs& args) {
    return args.getInt("priority", Menu::kTouchPriority);
}

inline Vec2 readPadding(const NodeArgs& args) {
    return {args.getLength("paddingLeft"), args.getLength("paddingTop")};
}

inline Grid readGrid(const NodeArgs& args) {
    return {args.getInt("row"), args.getInt("col"), args.getSize("itemWidth", "itemHeight"), readPadding(args),
            args.getSize("gapX", "gapY")};
}

// The children handler of a container that lays its nodes out.
template <class Container>
void addNodesTo(Node* container, const NodeList& children, NodeContext*) {
    if (!children.empty()) static_cast<Container*>(container)->addNodes(children);
}

}  // namespace dugout
