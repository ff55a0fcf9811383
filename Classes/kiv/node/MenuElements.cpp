/*
 * Registers menu and button elements under their names. For each name a creator reads the
 * attributes and returns the node; where a second handler is registered under the same name, it
 * receives that node with its children and puts them to use, by position for the looks of a
 * button. The helpers at the top set the attributes that several elements share. The registers are
 * constants at namespace scope, so they are constructed during static initialization and not by a
 * call.
 */
#include "kiv/node/ExtMenu.h"
#include "kiv/node/ExtMenuItem.h"
#include "kiv/node/GridPriorityMenu.h"
#include "kiv/node/HighlightButton.h"
#include "kiv/node/RadioButton.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/node/WidgetAttributes.h"

namespace dugout {
namespace {

// Shared by the two priority menus. It returns the base type, so settings of a subclass are made
// before the call.
PriorityMenu* withMenuAttributes(PriorityMenu* menu, const NodeArgs& args) {
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setCheckParent(args.getBool("checkParent"));
    menu->setVisible(args.getBool("visible", true));
    return menu;
}

// Returns the button in its own type, so that a caller can go on with methods such as setBtnId,
// which not every button here has to offer. The name of the button comes from the attribute
// "handler".
template <class T>
T* withButtonAttributes(T* button, const NodeArgs& args) {
    button->setName(args.getPtrString("handler"));
    button->setClickEffect(args.getString("clickEffect"));
    button->setStrData(args.getString("strData"));
    return button;
}

// Gives null past the end, so a button with two looks passes null for the third.
Node* nth(const NodeList& nodes, size_t index) {
    return index < nodes.size() ? nodes[index] : nullptr;
}

const FactoryRegister kExtMenu("extMenu", [](NodeArgs& args) -> Node* {
    ExtMenu* menu = ExtMenu::menu();
    menu->setVisible(args.getBool("visible", true));
    return menu;
});

const FactoryRegister kPriorityMenu("priorityMenu", [](NodeArgs& args) -> Node* {
    return withMenuAttributes(PriorityMenu::create(readPriority(args), args.getBool("swallowTouches", true)), args);
});

const FactoryRegister kGridPriorityMenu("gridPriorityMenu", [](NodeArgs& args) -> Node* {
    auto* menu = GridPriorityMenu::create(readPriority(args), args.getBool("swallowTouches", true), readGrid(args));
    // Set before the children arrive, as those come through the second register.
    menu->setIsAutoResize(args.getBool("autoResize"));
    return withMenuAttributes(menu, args);
});
const FactoryRegister kGridPriorityMenuChildren("gridPriorityMenu", addNodesTo<GridPriorityMenu>);

// Made without looks, which follow as children in the handler below.
const FactoryRegister kExtMenuItem("extMenuItem", [](NodeArgs& args) -> Node* {
    auto* button = withButtonAttributes(ExtMenuItem::create(args.getHandler()), args);
    button->setBtnId(args.getString("btnId"));
    button->setEnabled(args.getBool("enabled", true));
    return button;
});
// The position of a child decides its role: normal, selected, disabled.
const FactoryRegister kExtMenuItemChildren("extMenuItem", [](Node* node, const NodeList& looks, NodeContext*) {
    auto* button = static_cast<ExtMenuItem*>(node);
    button->setNormalNode(nth(looks, 0));
    button->setSelectedNode(nth(looks, 1));
    button->setDisabledNode(nth(looks, 2));
});

const FactoryRegister kExtRadioButton("extRadioButton", [](NodeArgs& args) -> Node* {
    auto* button = withButtonAttributes(ExtRadioButton::create(args.getHandler()), args);
    button->setSelected(args.getBool("selected"));
    button->setEnabled(args.getBool("enabled", true));
    return button;
});
// Takes two looks, normal and then selected; further children are not used.
const FactoryRegister kExtRadioButtonChildren("extRadioButton", [](Node* node, const NodeList& looks, NodeContext*) {
    auto* button = static_cast<ExtRadioButton*>(node);
    button->setNormalNode(nth(looks, 0));
    button->setSelectedNode(nth(looks, 1));
});

const FactoryRegister kExtToggleButton("extToggleButton", [](NodeArgs& args) -> Node* {
    auto* button = withButtonAttributes(ExtToggleButton::create(args.getHandler()), args);
    button->setEnabled(args.getBool("enabled", true));
    // The attribute has the same name as for the radio buttons, but here it sets the on state.
    button->setOn(args.getBool("selected"));
    return button;
});
// The off look comes first, the on look second.
const FactoryRegister kExtToggleButtonChildren("extToggleButton", [](Node* node, const NodeList& looks, NodeContext*) {
    auto* button = static_cast<ExtToggleButton*>(node);
    button->setOffNode(nth(looks, 0));
    button->setOnNode(nth(looks, 1));
});

// Neither "enabled" nor "selected" is read here: the faces come as children, and the handler below
// selects the first.
const FactoryRegister kExtMenuItemToggle("extMenuItemToggle", [](NodeArgs& args) -> Node* {
    return withButtonAttributes(ExtMenuItemToggle::create(args.getHandler()), args);
});
const FactoryRegister kExtMenuItemToggleChildren("extMenuItemToggle",
                                                 [](Node* node, const NodeList& children, NodeContext*) {
                                                     auto* toggle = static_cast<ExtMenuItemToggle*>(node);
                                                     for (Node* child : children) {
                                                         // Only a menu item can be a face; another child is
                                                         // passed over and not added to the toggle.
                                                         if (auto* item = dynamic_cast<MenuItem*>(child))
                                                             toggle->addSubItem(item);
                                                     }
                                                     // Index 0 exists only once an item was added, so a
                                                     // toggle without items gets no selection.
                                                     if (!toggle->getSubItems().empty()) toggle->setSelectedIndex(0);
                                                 });

const FactoryRegister kHighlightButton("highlightButton", [](NodeArgs& args) -> Node* {
    auto* button = HighlightButton::buttonWithSpriteFrameName(args.getString("filename"), args.getString("selFilename"),
                                                              args.getString("hlFilename"),
                                                              args.getString("disableFilename"), args.getHandler());
    withButtonAttributes(button, args)->setBtnId(args.getString("btnId"));
    button->setEnabled(args.getBool("enabled", true));
    if (args.has("touchRect")) {
        // The rectangle is measured from the top, so the final height is needed first.
        args.setDefaultAttributes(button, args.parent);
        // Records that the defaults have been applied here already.
        args.skipDefaults = true;
        Rect rect = args.noContext().getRect("touchRect", true);
        // Turns the rectangle over to an origin at the bottom. In a button 100 high, a rectangle
        // at y 10 that is 30 high has a maxY of 40 and moves to y 60, so it still begins 10 below
        // the top edge.
        rect.y = button->getHeight() - rect.maxY();
        button->setTouchRect(rect);
    }
    return button;
});

const FactoryRegister kRadioButton("radioButton", [](NodeArgs& args) -> Node* {
    auto* button = RadioButton::buttonWithSpriteFrameName(
        args.getString("filename"), args.getString("selFilename"), args.getString("focusFilename"),
        args.getString("disableFilename"), args.getHandler(), args.getBool("selected"));
    // RadioButton::init refuses a button whose normal or selected look is lacking, and the calls
    // below need a button.
    if (!button) return nullptr;
    withButtonAttributes(button, args)->setBtnId(args.getString("btnId"));
    button->setEnabled(args.noContext().getBool("enabled", true));
    return button;
});
// Above the look, which is added anew each time it changes.
const FactoryRegister kRadioButtonChildren("radioButton", [](Node* button, const NodeList& children, NodeContext*) {
    for (Node* child : children) button->addChild(child, 1);
});

// Both looks are given at creation, from frame names, where the ext toggle button takes them from
// its children. The off look is first in both.
const FactoryRegister kToggleButton("toggleButton", [](NodeArgs& args) -> Node* {
    auto* button = ToggleButton::create(lookFromFrame(args.getString("offFilename")),
                                        lookFromFrame(args.getString("onFilename")), args.getHandler());
    button->setOn(args.getBool("selected"));
    return withButtonAttributes(button, args);
});

}  // namespace
}  // namespace dugout
