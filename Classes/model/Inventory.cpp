/*
 * Moves a team's items between the list of spare ones and the map of those in use, which is keyed
 * by category. Both moves take an item out of one container before putting it in the other, so it
 * is never in both. The list as first read is kept for isModified to compare with.
 */
#include "model/Inventory.h"

#include <utility>

#include "engine/file/JSONNode.h"

namespace dugout {

TeamItem::TeamItem(const JSONNode& node)
    : itemAttrCode(node["itemAttrCode"].asString()),
      name(node["name"].asString()),
      descr(node["descr"].asString()),
      imgPath(node["imgPath"].asString()),
      category(node["category"].asString()),
      cnt(node["cnt"].asInt()) {}

// Copying items_ into savedItems_ relies on items_ being declared first, since members are
// initialised in the order of declaration.
Inventory::Inventory(const JSONNode& node) : items_(node["items"].asSharedList<TeamItem>()), savedItems_(items_) {
    // The key of each child is its category.
    for (const JSONNode& item : node["useItems"]) useItems_[item.name()] = std::make_shared<TeamItem>(item);
}

std::shared_ptr<TeamItem> Inventory::getUseItem(const std::string& category) const {
    const auto found = useItems_.find(category);
    return found == useItems_.end() ? nullptr : found->second;
}

std::vector<std::string> Inventory::getUseItems() const {
    std::vector<std::string> codes;
    for (const auto& [category, item] : useItems_) codes.push_back(item->itemAttrCode);
    return codes;
}

void Inventory::useItem(const std::shared_ptr<TeamItem>& item) {
    const auto chosen = item;  // NOLINT(performance-unnecessary-copy-initialization): it may be an element of the list
    // An item already in use isn't in the list, so it stops here; otherwise it would replace
    // itself and also land among the spare ones.
    if (std::erase(items_, chosen) == 0) return;
    // A category used for the first time yields null from the map, and then nothing goes back to
    // the list.
    if (auto replaced = std::exchange(useItems_[chosen->category], chosen)) items_.insert(items_.begin(), replaced);
}

void Inventory::resetItem(const std::shared_ptr<TeamItem>& item) {
    const auto inUse = [&](const auto& entry) { return entry.second == item; };
    if (std::erase_if(useItems_, inUse) > 0) items_.insert(items_.begin(), item);
}

}  // namespace dugout
