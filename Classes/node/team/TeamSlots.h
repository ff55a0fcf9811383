#pragma once

#include <memory>

#include "node/SelectableSlot.h"

namespace dugout {

struct TeamBadge;
struct TeamItem;

// A place for a piece of equipment: one in use, which may be empty, or a spare one.
class InventorySlot : public Node {
public:
    static InventorySlot* create(const std::string& category, std::shared_ptr<TeamItem> item, bool used) {
        return make<InventorySlot>(category, std::move(item), used);
    }
    bool init(const std::string& category, std::shared_ptr<TeamItem> item, bool used);

    const std::shared_ptr<TeamItem>& getItem() const { return item_; }

private:
    std::shared_ptr<TeamItem> item_;
};

class BadgeListSlot : public SelectableSlot {
public:
    static BadgeListSlot* create(std::shared_ptr<TeamBadge> badge, bool selected) {
        return make<BadgeListSlot>(std::move(badge), selected);
    }
    bool init(std::shared_ptr<TeamBadge> badge, bool selected);

    const TeamBadge& getTeamBadge() const { return *badge_; }

private:
    std::string describe(NodeContext& ctx) const override;

    std::shared_ptr<TeamBadge> badge_;
};

}  // namespace dugout
