#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// A row of a long list. It builds its content when it first scrolls into view, and is not visited while out of view.
// The view is the row's grandparent: rows sit in a container, which is the content of a scroll view.
class LazyListRow : public Node {
public:
    // Applies the definition, which gives the empty row its size.
    bool init(const std::string& layoutName);

    bool isBuilt() const { return built_; }
    // Builds the content now, unless that was done.
    void build();

    void visit() override;

protected:
    virtual void lazyInit() = 0;
    void setBuilt(bool built) { built_ = built; }

private:
    bool isInView() const;

    bool built_ = false;
};

}  // namespace dugout
