#pragma once

#include <memory>

#include "node/SelectableSlot.h"

namespace dugout {

class NodeContext;
struct LadderGroup;

// A group's name on two lines: "name1" and "name2", its first two words.
void putGroupName(NodeContext& ctx, const std::string& name);

// A group of the season on the join screen: open, locked, or for newcomers. Its reward button opens the prize table.
class LadderGroupSlot : public SelectableSlot {
public:
    // The group must outlive the slot.
    static LadderGroupSlot* create(const LadderGroup& group) { return make<LadderGroupSlot>(group); }
    bool init(const LadderGroup& group);

    bool isJoinable() const;
    const std::string& getLadderGroupCode() const;

protected:
    std::string describe(NodeContext& ctx) const override;

private:
    const LadderGroup* group_ = nullptr;
};

}  // namespace dugout
