#pragma once

#include <cstdint>
#include <string>

namespace server {

/// Milliseconds: since 1970 for a moment, as on the wire, or a span.
using Time = std::int64_t;

inline constexpr Time kSecond = 1000;
inline constexpr Time kMinute = 60 * kSecond;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

/// `until`, which was set `length` after some moment: one further off than that was set before the clock went back,
/// and comes no later than it would have had it been set now. So a wait outlasts no clock set back.
inline Time atMostAfter(Time until, Time now, Time length) {
    return until - now > length ? now + length : until;
}

/// A moment on the calendar of the machine's time zone, which is the player's.
struct Date {
    explicit Date(Time time);

    /// "2014.05.31"
    std::string text() const;
    int daysInMonth() const;

    int year, month, day, hour;
    /// Days since 1970. Daily limits remember it.
    int dayNumber;
};

/// A count kept by the day starts again when a later day comes, and goes on while a clock set back shows an earlier
/// one: true, with `day` moved on, when `today` is later than it.
inline bool laterDay(int& day, int today) {
    if (today <= day) return false;
    day = today;
    return true;
}

}  // namespace server
