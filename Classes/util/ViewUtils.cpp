#include "util/ViewUtils.h"

#include "kiv/ui/UIManager.h"

namespace dugout {

Node* addView(Node* container, const std::string& definition, NodeContext* ctx) {
    if (!container) return nullptr;
    Node* view = UIManager::sharedManager()->getNode(definition, ctx, container);
    container->addChild(view);
    return view;
}

Node* setView(Node* container, const std::string& definition, NodeContext* ctx) {
    clearViews(container);
    return addView(container, definition, ctx);
}

void clearViews(Node* container) {
    if (container) container->removeAllChildren();
}

}  // namespace dugout
