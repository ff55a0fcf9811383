/*
 * Registers the layer elements by name, so that they can be built from attributes. For each name
 * one function creates the layer from its NodeArgs, and for the grids and the stacking layers a
 * second one under the same name adds the child nodes. The registrations are constants at
 * namespace scope, so they run during static initialization.
 */
#include "kiv/layer/FlowLayer.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/layer/GridScrollLayer.h"
#include "kiv/layer/GridTouchLayer.h"
#include "kiv/layer/HorizontalLayer.h"
#include "kiv/layer/TouchStencilLayer.h"
#include "kiv/node/WidgetAttributes.h"

namespace dugout {
namespace {

// Shared by the plain and the grid touch layer. The handler's string also becomes the node's name.
TouchLayer* withTouchAttributes(TouchLayer* layer, const NodeArgs& args) {
    layer->setHandler(args.getHandler());
    layer->setName(args.getPtrString("handler"));
    layer->setTouchPriority(readPriority(args));
    layer->setClickEffect(args.getString("clickEffect"));
    layer->setCheckParent(args.getBool("checkParent"));
    return layer;
}

const FactoryRegister kFlowLayer("flowLayer", [](NodeArgs& args) -> Node* {
    return FlowLayer::create(readPadding(args), args.getLength("gapY"));
});
const FactoryRegister kFlowLayerChildren("flowLayer", addNodesTo<FlowLayer>);

const FactoryRegister kHorizontalLayer("horizontalLayer", [](NodeArgs& args) -> Node* {
    // Right-aligned unless halign is exactly "left".
    return HorizontalLayer::create(readPadding(args), args.getLength("gapX"), args.getString("halign") != "left",
                                   args.getBool("autoResize"));
});
const FactoryRegister kHorizontalLayerChildren("horizontalLayer", addNodesTo<HorizontalLayer>);

const FactoryRegister kGridLayer("gridLayer", [](NodeArgs& args) -> Node* {
    GridLayer* layer = GridLayer::layer(readGrid(args));
    layer->setIsAutoResize(args.getBool("autoResize"));
    return layer;
});
const FactoryRegister kGridLayerChildren("gridLayer", addNodesTo<GridLayer>);

const FactoryRegister kTouchLayer("touchLayer", [](NodeArgs& args) -> Node* {
    // Made with an empty handler; withTouchAttributes sets the real one.
    TouchLayer* layer = TouchLayer::layer({});
    layer->setVisible(args.getBool("visible", true));
    return withTouchAttributes(layer, args);
});

const FactoryRegister kGridTouchLayer("gridTouchLayer", [](NodeArgs& args) -> Node* {
    GridTouchLayer* layer = GridTouchLayer::layer(readGrid(args), args.getBool("collapsing"));
    // Has to be set before children are added, because addNodes sizes the grid at once and without
    // this flag keeps the present size.
    layer->setAutoResize(args.getBool("autoResize"));
    return withTouchAttributes(layer, args);
});
const FactoryRegister kGridTouchLayerChildren("gridTouchLayer", addNodesTo<GridTouchLayer>);

const FactoryRegister kTouchStencilLayer("touchStencilLayer", [](NodeArgs& args) -> Node* {
    return TouchStencilLayer::layer(readPriority(args));
});

const FactoryRegister kScrollLayer("scrollLayer", [](NodeArgs& args) -> Node* {
    ScrollLayer* layer = ScrollLayer::layer();
    // A priority of 0 counts as not given and leaves the one set by the DragLayer constructor.
    if (const int priority = args.getInt("priority"); priority != 0) layer->setTouchPriority(priority);
    return layer;
});

const FactoryRegister kGridScrollLayer("gridScrollLayer", [](NodeArgs& args) -> Node* {
    GridScrollLayer* layer = GridScrollLayer::layer(readGrid(args));
    // Must come before the items: addNodes derives each page's priority from this one when it
    // makes the page, and a later change does not reach pages already made.
    layer->setTouchPriority(readPriority(args));
    layer->setHandler(args.getHandler());
    layer->setName(args.getPtrString("handler"));
    return layer;
});
const FactoryRegister kGridScrollLayerChildren("gridScrollLayer", [](Node* node, const NodeList& items, NodeContext*) {
    // The items' pages skip the ancestor test. Each call begins a new page, even if the last one
    // has free cells.
    static_cast<GridScrollLayer*>(node)->addNodes(items, false);
});

}  // namespace
}  // namespace dugout
