#pragma once

#include <map>
#include <string>
#include <vector>

#include "kiv/ui/NodeFactoryUtils.h"

namespace dugout {

// What a node factory is given.
struct NodeArgs : NodeFactoryUtils {
    NodeArgs(const Element& element, NodeContext* ctx, Node* existing, Node* parent)
        : NodeFactoryUtils(element, ctx), existing(existing), parent(parent) {}

    // Applies anchor, position and tag for a node that keeps its own size, as if it had `box`; skips the defaults.
    void placeInBox(Node* node, Size box);

    // The node that `UIManager::apply` builds into, for the root element only. A factory may ignore it.
    Node* const existing;
    // The node that will receive the new one; may be null.
    Node* const parent;
    // Set by the factory: the builder is not to apply size, anchor, position and tag; is not to build nested nodes.
    bool skipDefaults = false;
    bool skipChildren = false;
};

// What an action factory is given.
struct ActionArgs : NodeFactoryUtils {
    ActionArgs(const Element& element, NodeContext* ctx, Node* target, std::vector<Object*> children)
        : NodeFactoryUtils(element, ctx), target(target), children(std::move(children)) {}

    // Null when there is none or it is not a T.
    template <class T>
    T* firstChild() const {
        return children.empty() ? nullptr : dynamic_cast<T*>(children.front());
    }

    Node* const target;
    // What the nested elements gave, in document order.
    const std::vector<Object*> children;
};

// Factories return an autoreleased object, or null to build nothing.
using NodeFactory = Node* (*)(NodeArgs& args);
using ActionFactory = Object* (*)(const ActionArgs& args);
// Attaches the built children to their node, in place of plain `addChild`.
using ChildrenHandler = void (*)(Node* node, const NodeList& children, NodeContext* ctx);

// Gives a layout element its factory or children handler, from a static object in the file that defines it:
//
//     const FactoryRegister kGauge("gauge", [](NodeArgs& args) -> Node* {
//         return Gauge::create(args.getFloat("ratio", 1), args.getColor());
//     });
//
// Of two registrations of one kind under one name, the first stays.
class FactoryRegister {
public:
    FactoryRegister(const char* name, NodeFactory factory) { getMap<NodeFactory>().emplace(name, factory); }
    FactoryRegister(const char* name, ActionFactory factory) { getMap<ActionFactory>().emplace(name, factory); }
    FactoryRegister(const char* name, ChildrenHandler handler) { getMap<ChildrenHandler>().emplace(name, handler); }

    template <class F>
    static std::map<std::string, F>& getMap() {
        static auto* map = new std::map<std::string, F>;
        return *map;
    }
};

}  // namespace dugout
