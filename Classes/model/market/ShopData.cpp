/*
 * Reads the shop's content from JSON: the items through Item, the mileage items and the Ezone
 * through the constructors here.
 */
#include "model/market/ShopData.h"

#include "model/Parsing.h"

namespace dugout {

MileageItem::MileageItem(const JSONNode& node)
    : mileageItemId(node["mileageItemId"].asInt()),
      name(node["name"].asString()),
      descr(node["descr"].asString()),
      mileage(node["mileage"].asInt()),
      imgPath(node["imgPath"].asString()) {}

Ezone::Ezone(const JSONNode& node)
    : ap(node["ap"].asInt()), cnt(node["cnt"].asInt()), dailyLimit(node["dailyLimit"].asInt()) {}

// The mileage here is separate from the one in each MileageItem, and ezone is a shared pointer,
// unlike the lists.
ShopData::ShopData(const JSONNode& node)
    : items(Item::getList(node["items"])),
      mileageItems(readOptionalList<MileageItem>(node, "mileageItems")),
      ezone(node.getShared<Ezone>("ezone")),
      mileage(node.getInt("mileage")) {}

}  // namespace dugout
