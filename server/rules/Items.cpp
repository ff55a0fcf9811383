/*
 * Looks up items and badges by code and keeps what a team owns of them. Items are counts in a map
 * where a missing code means zero; badges are a list without repeats.
 */
#include "server/rules/Items.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/base/World.h"

namespace server {
namespace {

template <class T>
const T& withCode(const std::vector<T>& entries, std::string_view code) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const T& entry) { return entry.code == code; });
    require(found != entries.end(), "NOT_EXIST_ITEM");
    return *found;
}

}  // namespace

const Item& itemOf(World& world, std::string_view code) {
    return withCode(world.tuning<Items>().items, code);
}

const Badge& badgeOf(World& world, std::string_view code) {
    return withCode(world.tuning<Badges>().badges, code);
}

std::string itemImage(std::string_view code) {
    return fmt::format("itemAttr/{}.png", code);
}

std::string badgeImage(std::string_view code) {
    return fmt::format("badge/{}.png", code);
}

int itemCount(const Team& team, const std::string& code) {
    const auto owned = team.items.find(code);
    return owned == team.items.end() ? 0 : owned->second;
}

void addItem(World& world, Team& team, const std::string& code, int count) {
    // A count of zero or less does nothing, even for an unknown code. Otherwise the lookup refuses
    // an unknown code before the map can gain an entry.
    if (count > 0) team.items[itemOf(world, code).code] += count;
}

void takeItem(Team& team, const std::string& code, int count, std::string_view refusalCode) {
    // A negative count would add items, so it is refused too.
    require(count >= 0 && itemCount(team, code) >= count, refusalCode);
    // With 3 owned, taking 2 leaves 1 and ends here; taking 3 drops the entry and frees whatever
    // slots held the item.
    if ((team.items[code] -= count) > 0) return;
    // A copy: the caller's text may be one of those that go.
    const std::string gone = code;
    team.items.erase(gone);
    std::erase_if(team.equipped, [&](const auto& inUse) { return inUse.second == gone; });
}

bool hasBadge(const Team& team, std::string_view code) {
    return std::find(team.badges.begin(), team.badges.end(), code) != team.badges.end();
}

bool addBadge(World& world, Team& team, const std::string& code) {
    if (hasBadge(team, code)) return false;
    // An unknown code is refused before the list grows.
    team.badges.push_back(badgeOf(world, code).code);
    return true;
}

}  // namespace server
