#pragma once

#include "engine/scene/Node.h"

namespace dugout {

class NodeContext;

// An entry of a list that can be marked as the chosen one. Its definition reads the bool "isSelected".
class SelectableSlot : public Node {
public:
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    // Takes the mark from the other slots of its list.
    void selectAlone();

protected:
    // For the subclass's own `init`, once `describe` can answer.
    bool init(bool selected);
    // Puts what the slot shows, and names its definition.
    virtual std::string describe(NodeContext& ctx) const = 0;

private:
    void redraw();

    bool selected_ = false;
};

}  // namespace dugout
