#pragma once

#include <optional>

#include "model/Item.h"

namespace dugout {

struct MileageItem {
    explicit MileageItem(const JSONNode& node);

    int mileageItemId;
    std::string name;
    std::string descr;
    int mileage;
    std::string imgPath;
};

// The roulette of the exciting zone, as it stands today.
struct Ezone {
    explicit Ezone(const JSONNode& node);

    bool hasSpinsLeft() const { return cnt < dailyLimit; }

    int ap;
    int cnt;
    int dailyLimit;
};

// The shop's whole catalogue, which its pages hand to one another.
struct ShopData {
    explicit ShopData(const JSONNode& node);

    Item::Lists items;
    std::vector<std::shared_ptr<MileageItem>> mileageItems;
    std::shared_ptr<Ezone> ezone;  // May be null.
    int mileage;
};

}  // namespace dugout
