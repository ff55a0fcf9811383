/*
 * Aligns a node by a given box instead of its content size.
 */
#include "kiv/ui/FactoryRegister.h"

namespace dugout {

void NodeArgs::placeInBox(Node* node, Size box) {
    setPosAttribute(node, box, setAnchorAttribute(node), parent);
    setTagAttribute(node);
    skipDefaults = true;
}

}  // namespace dugout
