/*
 * Small helpers that size, place and redraw widgets made from layout definitions, and look up
 * downloaded pictures.
 */
#include "node/WidgetSupport.h"

#include "AppContext.h"
#include "engine/file/FileUtils.h"
#include "kiv/ui/UIManager.h"

namespace dugout {

void redrawInPlace(Node* widget, const std::string& definition, NodeContext& ctx) {
    // Applying the definition may place the root anew, so both values are read first and put back
    // last.
    const Vec2 position = widget->getPosition();
    const Vec2 anchor = widget->getAnchorPoint();
    widget->removeAllChildren();
    UIManager::sharedManager()->apply(widget, definition, &ctx);
    widget->setPosition(position);
    widget->setAnchorPoint(anchor);
}

Size readDesignSize(const NodeArgs& args) {
    return {args.getFloat("width"), args.getFloat("height")};
}

Node* placeWidget(NodeArgs& args, Node* widget) {
    // A null widget is passed on, so a failed create can be handed straight in.
    if (widget) args.placeInBox(widget, args.getSize());
    return widget;
}

NodeContext sizeContext(Size size) {
    NodeContext ctx;
    ctx.putFloat("width", size.width);
    ctx.putFloat("height", size.height);
    return ctx;
}

bool isDownloaded(const std::string& imgPath) {
    const std::string path = AppContext::sharedContext()->getFullResPath(imgPath);
    return !path.empty() && FileUtils::exists(path);
}

}  // namespace dugout
