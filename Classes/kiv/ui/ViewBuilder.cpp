/*
 * Builds a node tree by recursion over elements. makeNode creates one node through its factory,
 * and makeContent sorts the nested elements into control elements, actions and child nodes. A
 * control element is replaced by the content of the branch it chooses, both among nodes and inside
 * actions. Children are first gathered in a list, so that a handler registered for the tag can
 * decide how they are attached.
 */
#include "kiv/ui/ViewBuilder.h"

#include "kiv/action/ActionSet.h"
#include "kiv/ui/ControlElements.h"

namespace dugout {

namespace {

// An unregistered tag gives null, which callers use to report the element or to take the default
// path.
template <class F>
F lookUp(const std::unordered_map<std::string, F>& registry, const std::string& tag) {
    auto found = registry.find(tag);
    return found == registry.end() ? nullptr : found->second;
}

void reportUnknown(const Element& element) {
    NodeFactoryUtils(element, nullptr).report("unknown element");
}

// What tools call the node.
std::string nameFor(const NodeFactoryUtils& attributes) {
    // The first attribute that is not empty wins: "id", then "btnId", then the handler's name.
    for (const char* attribute : {"id", "btnId"}) {
        if (std::string name = attributes.getString(attribute); !name.empty()) return name;
    }
    return attributes.getPtrString("handler");
}

// An ActionSet node collects the actions, while any other node starts running them at once.
// Objects that are not actions mean something only to an enclosing action, so here they are
// reported and dropped.
void attachActions(const Element& element, const std::vector<Object*>& results, Node* node) {
    auto* set = dynamic_cast<ActionSet*>(node);
    for (Object* result : results) {
        auto* action = dynamic_cast<Action*>(result);
        if (!action) {
            NodeFactoryUtils(element, nullptr).report("only makes sense inside an action");
        } else if (set) {
            set->addAction(action);
        } else {
            node->runAction(action);
        }
    }
}

}  // namespace

Node* ViewBuilder::makeNode(const Element& element, NodeContext* ctx, Node* existing, Node* parent) const {
    NodeFactory factory = lookUp(nodeFactories, element.tag);
    if (!factory) {
        reportUnknown(element);
        return nullptr;
    }
    NodeArgs args(element, ctx, existing, parent);
    Node* node = factory(args);
    // A factory may decline by giving null. The element's whole content is then skipped without a
    // report.
    if (!node) return nullptr;
    if (!args.skipDefaults) args.setDefaultAttributes(node, parent);
    // A name already set by the factory or the default attributes is kept.
    if (node->getName().empty()) node->setName(nameFor(args));

    NodeList children;
    makeContent(element, ctx, node, args.skipChildren, children);
    // A handler takes over attaching altogether, and is called even with an empty list. Without
    // one, the children are added in document order.
    if (ChildrenHandler handler = lookUp(childrenHandlers, element.tag)) {
        handler(node, children, ctx);
    } else {
        for (Node* child : children) node->addChild(child);
    }
    return node;
}

// Control elements are tested first, then actions, so only what is left counts as a node. Actions
// are attached even when skipNodes is set, and before the collected children are added to the
// node. "valueSet" and "testSet" are passed over here, or they would go to makeNode as if they
// were nodes.
void ViewBuilder::makeContent(const Element& group, NodeContext* ctx, Node* node, bool skipNodes,
                              NodeList& children) const {
    for (const Element& element : group.children) {
        if (ControlFactory control = findControlFactory(element.tag)) {
            makeCsNode(control, element, ctx, node, children);
        } else if (actionFactories.contains(element.tag)) {
            std::vector<Object*> results;
            makeAction(element, ctx, node, results);
            attachActions(element, results, node);
        } else if (!skipNodes && element.tag != "valueSet" && element.tag != "testSet") {
            if (Node* child = makeNode(element, ctx, nullptr, node)) children.push_back(child);
        }
    }
}

void ViewBuilder::makeCsNode(ControlFactory control, const Element& element, NodeContext* ctx, Node* node,
                             NodeList& children) const {
    // What the chosen branch holds takes the control element's place, even where the node builds no children itself.
    if (const Element* branch = control({element, ctx})) makeContent(*branch, ctx, node, false, children);
}

void ViewBuilder::makeAction(const Element& element, NodeContext* ctx, Node* target,
                             std::vector<Object*>& results) const {
    if (ControlFactory control = findControlFactory(element.tag)) {
        if (const Element* branch = control({element, ctx})) {
            // The branch's children go into the caller's list, as if they were written in place of
            // the control element.
            for (const Element& child : branch->children) makeAction(child, ctx, target, results);
        }
        return;
    }
    ActionFactory factory = lookUp(actionFactories, element.tag);
    if (!factory) {
        reportUnknown(element);
        return;
    }
    std::vector<Object*> children;
    // Nested actions are built first, because the factory takes them as finished arguments.
    for (const Element& child : element.children) makeAction(child, ctx, target, children);

    Object* result = factory({element, ctx, target, std::move(children)});
    // A set is flattened: one holding three actions adds three results, and the set itself is not
    // passed on.
    if (auto* set = dynamic_cast<ActionSet*>(result)) {
        for (Action* action : set->getActions()) results.push_back(action);
    } else if (result) {
        // Other objects are kept even when they are not actions, since the enclosing action's
        // factory may take them as arguments.
        results.push_back(result);
    }
}

}  // namespace dugout
