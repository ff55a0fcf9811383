/*
 * Reads shop wares from JSON, with the fields common to all shops in ShopItem and the AP or cash
 * price in Item.
 */
#include "model/Item.h"

#include "model/Parsing.h"

namespace dugout {

ShopItem::ShopItem(const JSONNode& node)
    : name(readText(node, "name")),
      descr(readText(node, "descr")),
      imgPath(node["imgPath"].asString()),
      bonus(node["bonus"].asBool()) {
    // Without a bonus the amount and end date keep their zero defaults, and their keys aren't
    // looked up.
    if (!bonus) return;
    bonusAmount = node["bonusAmount"].asInt();
    bonusEndDate = node["bonusEndDate"].asLong();
}

// Any payment type other than "AP" counts as cash, which makes getPrice return cash instead of ap.
Item::Item(const JSONNode& node)
    : ShopItem(node),
      itemId(node["itemId"].asInt()),
      itemAttrCode(node["itemAttrCode"].asString()),
      cashPayment(node["paymentType"].asString() != "AP"),
      ap(node["ap"].asInt()),
      cash(node["cash"].asInt()),
      cnt(node["cnt"].asInt()),
      buyable(node["buyable"].asBool()),
      hit(node["hit"].asBool()),
      gradeName(node["gradeName"].asString()) {}

Item::Lists Item::getList(const JSONNode& node) {
    Lists lists;
    for (const JSONNode& category : node) lists[category.name()] = category.asSharedList<Item>();
    return lists;
}

}  // namespace dugout
