/*
 * Small helpers that change nodes already on screen or fill in the context for a layout.
 */
#include "util/LayoutUtils.h"

#include "engine/scene/Protocols.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {

void rebuildInPlace(Node* node, const std::string& definition, NodeContext& ctx) {
    // Both values are saved before the definition is applied and restored after it, so whatever it
    // sets for them does not last.
    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    node->removeAllChildren();
    UIManager::sharedManager()->apply(node, definition, &ctx, node->getParent());
    node->setPosition(position);
    node->setAnchorPoint(anchor);
}

void setLabelText(Node* root, int tag, const std::string& text) {
    // The cast gives null for a null node as well as for one that is not a label, and then nothing
    // is set.
    if (auto* label = dynamic_cast<LabelProtocol*>(NodeUtils::findNodeByTag(root, tag))) label->setString(text);
}

void putImage(NodeContext& ctx, const std::string& imgPath) {
    if (imgPath.empty() || imgPath == "null") return;
    ctx.putInt("existImg", 1);
    ctx.putStr("imgPath", imgPath);
}

}  // namespace dugout
