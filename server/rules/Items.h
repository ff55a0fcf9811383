#pragma once

#include "server/rules/Wallet.h"

namespace server {

struct Item {
    std::string code, name, descr;
    /// UNIFORM, BAT, GLOVE, SPIKE or CAP for equipment, whose bonus is in script/inventory.lua; else TEAM.
    std::string category;
    /// For the art.
    std::string icon;
    int tier = 0;
    /// What using one refills.
    int energy = 0, tickets = 0;
    FIELDS(code, name, descr, category, icon, tier, energy, tickets)

    bool isEquipment() const { return category != "TEAM"; }
};

/// So many of an item for a price.
struct Offer {
    int itemId = 0;
    std::string code;
    int count = 1;
    Price price;
    bool hit = false;
    /// Teams of a lower grade see it locked.
    int minGrade = 1;
    FIELDS(itemId, code, count, price, hit, minGrade)
};

struct Items {
    static constexpr auto kFile = "items.json";
    /// Further pictures that the art provides beside those of the items.
    std::vector<std::string> rewardIcons;
    std::vector<Item> items;
    std::vector<Offer> offers;
    FIELDS(rewardIcons, items, offers)
};

struct Badge {
    std::string code, name;
    /// The club whose logo this is, if any.
    std::string club;
    /// For the art.
    std::string symbol, shape, color, trim;
    FIELDS(code, name, club, symbol, shape, color, trim)
};

struct Badges {
    static constexpr auto kFile = "badges.json";
    std::vector<Badge> badges;
    FIELDS(badges)
};

/// Refuse the request with NOT_EXIST_ITEM when there is no such code.
const Item& itemOf(World& world, std::string_view code);
const Badge& badgeOf(World& world, std::string_view code);

/// The picture of an item or reward icon.
std::string itemImage(std::string_view code);
std::string badgeImage(std::string_view code);

int itemCount(const Team& team, const std::string& code);
void addItem(World& world, Team& team, const std::string& code, int count = 1);
/// Refuses the request when the team has fewer.
void takeItem(Team& team, const std::string& code, int count = 1, std::string_view refusalCode = "NOT_ENOUGH_ITEM");

bool hasBadge(const Team& team, std::string_view code);
/// False when the team has it already.
bool addBadge(World& world, Team& team, const std::string& code);

}  // namespace server
