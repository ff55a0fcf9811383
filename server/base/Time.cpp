/*
 * Breaks a moment into local calendar fields and a day number, from which the date's text and the
 * length of its month follow.
 */
#include "server/base/Time.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace server {

Date::Date(Time time) {
    const std::time_t seconds = time / kSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    // The offset is added before dividing, so the number changes at local midnight: at UTC+9,
    // 15:00 UTC on 1 January 1970 already gives 1.
    dayNumber = static_cast<int>((time + local.tm_gmtoff * kSecond) / kDay);
}

std::string Date::text() const {
    return fmt::format("{}.{:02}.{:02}", year, month, day);
}

int Date::daysInMonth() const {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

}  // namespace server
