#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;

// What every shop shows of its wares.
struct ShopItem {
    ShopItem() = default;
    explicit ShopItem(const JSONNode& node);

    std::string name;
    std::string descr;
    std::string imgPath;
    bool bonus = false;
    int bonusAmount = 0;
    int64_t bonusEndDate = 0;
};

// An item sold for AP or cash.
struct Item : ShopItem {
    using Lists = std::map<std::string, std::vector<std::shared_ptr<Item>>>;

    Item() = default;
    explicit Item(const JSONNode& node);

    // A shop's items by category.
    static Lists getList(const JSONNode& node);
    int getPrice() const { return cashPayment ? cash : ap; }

    int itemId = 0;
    std::string itemAttrCode;
    bool cashPayment = false;
    int ap = 0;
    int cash = 0;
    int cnt = 0;
    bool buyable = false;
    bool hit = false;
    std::string gradeName;
};

}  // namespace dugout
