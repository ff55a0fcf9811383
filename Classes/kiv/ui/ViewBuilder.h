#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "kiv/ui/ControlElements.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {

// Turns elements into nodes and actions by the factories registered under their names.
class ViewBuilder {
public:
    Node* makeNode(const Element& element, NodeContext* ctx, Node* existing, Node* parent) const;

    std::unordered_map<std::string, NodeFactory> nodeFactories;
    std::unordered_map<std::string, ChildrenHandler> childrenHandlers;
    std::unordered_map<std::string, ActionFactory> actionFactories;

private:
    // Builds what is written in `group`, which is the node's own element or a branch chosen inside it.
    void makeContent(const Element& group, NodeContext* ctx, Node* node, bool skipNodes, NodeList& children) const;
    // Evaluates a control element inside the node's element, adding what its chosen branch builds.
    void makeCsNode(ControlFactory control, const Element& element, NodeContext* ctx, Node* node,
                    NodeList& children) const;
    // Appends what the element gives: nothing, one object, or the actions of a set.
    void makeAction(const Element& element, NodeContext* ctx, Node* target, std::vector<Object*>& results) const;
};

}  // namespace dugout
