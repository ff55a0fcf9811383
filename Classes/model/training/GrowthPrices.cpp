/*
 * Reads the prices of skills and instructors from a reply.
 */
#include "model/training/GrowthPrices.h"

#include <algorithm>

#include "model/Parsing.h"

namespace dugout {

SkillPriceItem::SkillPriceItem(const JSONNode& node)
    : no(node["no"].asInt()), imgPath(readText(node, "imgPath")), count(node["count"].asInt()) {}

SkillPrice::SkillPrice(const JSONNode& node) : cash(node["cash"].asInt()) {
    // The item list stays empty when "items" is absent, is neither an array nor an object, or has
    // no entries.
    const std::optional<JSONNode> list = node.find("items");
    if (list && (list->isArray() || list->isObject()) && !list->empty()) items = list->asSharedList<SkillPriceItem>();
}

// Counts of 0 and 2 give true; an empty list gives false.
bool SkillPrice::hasTickets() const {
    return std::any_of(items.begin(), items.end(), [](const auto& item) { return item->count > 0; });
}

InstructorPrice::InstructorPrice(const JSONNode& node)
    : ticketCnt(node["ticketCnt"].asInt()), cash(node["cash"].asInt()) {}

}  // namespace dugout
