#pragma once

#include "server/rules/Items.h"
#include "server/rules/Reward.h"

namespace server {

struct MileageItem {
    int mileageItemId = 0;
    std::string name, descr;
    int mileage = 0;
    Reward reward;
    FIELDS(mileageItemId, name, descr, mileage, reward)
};

struct RoulettePrize {
    double weight = 1;
    Reward reward;
    FIELDS(weight, reward)
};

struct ShopTuning {
    static constexpr auto kFile = "shop.json";
    /// An AP pack's count is its AP, and a badge offer's code is the badge's.
    std::vector<Offer> equipment, apPacks, supplies, badges;
    /// The AP packs take turns at giving more.
    int bonusPercent = 0, bonusHours = 1;
    int maxItemCount = 0;
    int rosterStep = 0, maxRosterLimit = 0;
    int energyExtendDays = 0, maxEnergyExtendDays = 0;
    /// All spending earns mileage.
    int mileagePerCash = 0, apPerMileage = 1;
    std::vector<MileageItem> mileageItems;
    int spinAp = 0, dailySpins = 0;
    std::vector<RoulettePrize> prizes;
    FIELDS(equipment, apPacks, supplies, badges, bonusPercent, bonusHours, maxItemCount, rosterStep, maxRosterLimit,
           energyExtendDays, maxEnergyExtendDays, mileagePerCash, apPerMileage, mileageItems, spinAp, dailySpins,
           prizes)
};

/// A team as the shop knows it.
struct Customer {
    static constexpr auto kKind = "customer";
    int id = 0;
    int mileage = 0;
    int spinDay = 0;
    int spins = 0;
    FIELDS(id, mileage, spinDay, spins)
};

}  // namespace server
