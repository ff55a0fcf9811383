/*
 * Swaps the contents of lists and containers for new nodes. For a list, the node that holds the
 * rows is found first, then the supported layer types are tried on it in turn, and finally the
 * layers around it are laid out again and the scroll view is reset.
 */
#include "util/ListUtils.h"

#include "engine/base/Diagnostics.h"
#include "kiv/layer/FlowLayer.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/layer/GridTouchLayer.h"
#include "kiv/layer/HorizontalLayer.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/node/GridPriorityMenu.h"
#include "kiv/ui/UIManager.h"

namespace dugout {
namespace {

// The cast doubles as the type test: false means that the node has another type and was left
// untouched, so the caller can try the next one.
template <class Container>
bool refill(Node* node, const NodeList& rows) {
    auto* container = dynamic_cast<Container*>(node);
    if (!container) return false;
    container->removeAllChildren();
    container->addNodes(rows);
    container->refresh();
    return true;
}

}  // namespace

Node* listContent(Node* list) {
    if (!list) return nullptr;
    ClippingScrollNode* view = scrollViewOf(list);
    // A scroll view passed as the list keeps its rows in its scroll child. Any other node is
    // itself the holder, even when it sits inside a scroll view.
    return view == list ? view->getScrollChild() : list;
}

void setRows(Node* list, const NodeList& rows) {
    if (!list) return;
    ClippingScrollNode* view = scrollViewOf(list);
    Node* container = listContent(list);
    if (!refill<GridLayer>(container, rows) && !refill<GridTouchLayer>(container, rows) &&
        !refill<GridPriorityMenu>(container, rows) && !refill<FlowLayer>(container, rows) &&
        !refill<HorizontalLayer>(container, rows)) {
        Diagnostics::report("the node with tag " + std::to_string(list->getTag()) + " is not a list");
        return;
    }
    // Walks outwards from the rows, so that an outer flow layer is laid out after the ones inside
    // it. The walk stops at the scroll view, or at the root when there is none.
    for (Node* node = container->getParent(); node && node != view; node = node->getParent()) {
        if (auto* flow = dynamic_cast<FlowLayer*>(node)) flow->refresh();
    }
    if (view) view->reset();
}

Node* fillContainer(Node* container, const std::string& definition, NodeContext* ctx) {
    if (!container) return nullptr;
    container->removeAllChildren();
    Node* content = UIManager::sharedManager()->getNode(definition, ctx, container);
    container->addChild(content);
    return content;
}

}  // namespace dugout
