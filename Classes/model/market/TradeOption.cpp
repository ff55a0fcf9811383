/*
 * Reads the year groups on construction and writes only them on save; sorting, payment and filter
 * choices are not stored.
 */
#include "model/market/TradeOption.h"

#include "model/player/PlayerFilter.h"

namespace dugout {
namespace {

constexpr const char* kSettingPrefix = "tr";

}  // namespace

TradeOption::TradeOption() : filter(std::make_shared<PlayerFilter>()) {
    loadYears(kSettingPrefix);
}

void TradeOption::save() const {
    saveYears(kSettingPrefix);
}

}  // namespace dugout
