/*
 * Checks, resets and stores the options that narrow a scouting report. Its own flags are found by
 * key and all other keys go on to YearGroups; load and save walk the same key list under one
 * prefix, so what one writes the other reads.
 */
#include "model/market/SrOption.h"

#include "kiv/storage/KivUserDefault.h"

namespace dugout {
namespace {

constexpr const char* kSettingPrefix = "srOpt";
constexpr const char* kCostSetting = "srOptCost";
constexpr const char* kGroupKeys[] = {"eastTeam", "westTeam", "fielder", "pitcher"};

}  // namespace

int* SrOption::findOption(std::string_view key) {
    if (key == "eastTeam") return &eastTeam;
    if (key == "westTeam") return &westTeam;
    if (key == "fielder") return &fielder;
    if (key == "pitcher") return &pitcher;
    if (key == "cost") return &cost;
    return YearGroups::findOption(key);
}

// Cost plays no part here. With both teams at 0, the result is false whatever the rest holds.
bool SrOption::validate() const {
    return (eastTeam == 1 || westTeam == 1) && (fielder == 1 || pitcher == 1) && getSelectedYearCount() > 0;
}

void SrOption::reset() {
    *this = {};
    // This must follow the assignment, which overwrites every field.
    year90 = 0;
}

void SrOption::load() {
    for (const char* key : kGroupKeys) loadFlag(kSettingPrefix, key);
    loadYears(kSettingPrefix);
    cost = KivUserDefault::sharedUserDefault()->getIntegerForKey(kCostSetting);
}

void SrOption::save() const {
    for (const char* key : kGroupKeys) saveFlag(kSettingPrefix, key);
    saveYears(kSettingPrefix);
    KivUserDefault::sharedUserDefault()->setIntegerForKey(kCostSetting, cost);
}

}  // namespace dugout
