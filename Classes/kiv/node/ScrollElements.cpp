/*
 * Registers the builders of the scrolling elements by element name. Except for the table header,
 * each name is registered twice: one function makes the node from its attributes, the other hands
 * it the children. The second casts without a check, so it relies on the first having made exactly
 * that type.
 */
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/node/ExtTableView.h"
#include "kiv/node/Wheel.h"
#include "kiv/node/WidgetAttributes.h"
#include "kiv/ui/NodeContext.h"

namespace dugout {
namespace {

const FactoryRegister kClippingScrollNode("clippingScrollNode", [](NodeArgs& args) -> Node* {
    ClippingScrollNode* view = ClippingScrollNode::node();
    view->setTouchPriority(readPriority(args));
    const std::string valign = args.getString("valign");
    // Any other value, or none, leaves the view's own default alignment.
    if (valign == "middle") view->setVerticalAlignment(ClippingScrollNode::Alignment::Middle);
    if (valign == "bottom") view->setVerticalAlignment(ClippingScrollNode::Alignment::Bottom);
    return view;
});
const FactoryRegister kClippingScrollNodeChildren("clippingScrollNode", [](Node* view, const NodeList& children,
                                                                           NodeContext*) {
    // Takes the first child alone as the content; further ones are not used.
    if (!children.empty()) static_cast<ClippingScrollNode*>(view)->setScrollChild(children.front(), true);
});

const FactoryRegister kExtTable("extTable", [](NodeArgs& args) -> Node* {
    auto* table = ExtTableView::node(args.getSize("rowWidth", "rowHeight"), args.getInt("rowsPerScreen"),
                                     args.getLength("headerHeight"), args.getLength("paddingTop"), 0);
    table->setBackground(args.getString("bgFilename"));
    return table;
});
// The children after the header are sample rows for previews.
const FactoryRegister kExtTableChildren("extTable", [](Node* node, const NodeList& children, NodeContext* ctx) {
    // The header is the first child, so without children there is neither header nor rows.
    if (children.empty()) return;
    auto* table = static_cast<ExtTableView*>(node);
    table->setHeaderColumns(children.front());
    // Needs a context that asks for test data and at least one child beyond the header; otherwise
    // setRows() is not called here.
    if (ctx && ctx->getIsUseTestSet() && children.size() > 1) {
        table->setRows(NodeList(children.begin() + 1, children.end()), false);
    }
});

// A bare node that groups the header's columns; the table receives it as its first child.
const FactoryRegister kExtTableHeader("extTableHeader", [](NodeArgs&) -> Node* { return Node::create(); });

const FactoryRegister kWheel("wheel", [](NodeArgs& args) -> Node* {
    Wheel* wheel = Wheel::wheel(args.getSize(), args.getLength("xAxisLength"), args.getFloat("degreeGap"),
                                args.getHandler(), readPriority(args));
    wheel->setName(args.getPtrString("handler"));
    // These settings have to be in place before the children arrive, because setItems() lays the
    // items out at once with the anchor, scales and brightness it finds.
    wheel->setItemAnchor({args.getFloat("itemAnchorX", 0.5f), args.getFloat("itemAnchorY", 0.5f)});
    wheel->setMaxScale(args.getFloat("maxScale", 1));
    wheel->setMinScale(args.getFloat("minScale", 0.5f));
    wheel->setMaxBrightness(args.getFloat("maxBrightness", 1));
    wheel->setMinBrightness(args.getFloat("minBrightness", 0.5f));
    wheel->setDelegate(args.getPtr<WheelDelegate>("delegate"));
    args.placeInBox(wheel, wheel->getContentSize());
    return wheel;
});
// Starts with the first item in the centre.
const FactoryRegister kWheelChildren("wheel", [](Node* wheel, const NodeList& items, NodeContext*) {
    static_cast<Wheel*>(wheel)->setItems(items, 0);
});

}  // namespace
}  // namespace dugout
