#pragma once

#include "server/base/Fields.h"

namespace server {

/// The five ratings of a fielder and the five of a pitcher, or points added to them.
struct Stats {
    int contact = 0, power = 0, battingEye = 0, speed = 0, df = 0;
    int movement = 0, control = 0, oslg = 0, mt = 0, stamina = 0;
    FIELDS(contact, power, battingEye, speed, df, movement, control, oslg, mt, stamina)

    bool operator==(const Stats&) const = default;
};

struct Stat {
    /// As in the wire's keys and form fields: "battingEye".
    const char* name;
    int Stats::*value;
    bool ofPitcher;
};

inline constexpr Stat kStats[] = {
    {"contact", &Stats::contact, false}, {"power", &Stats::power, false}, {"battingEye", &Stats::battingEye, false},
    {"speed", &Stats::speed, false},     {"df", &Stats::df, false},       {"movement", &Stats::movement, true},
    {"control", &Stats::control, true},  {"oslg", &Stats::oslg, true},    {"mt", &Stats::mt, true},
    {"stamina", &Stats::stamina, true},
};

inline Stats operator+(Stats a, const Stats& b) {
    for (const Stat& stat : kStats) a.*stat.value += b.*stat.value;
    return a;
}

inline Stats operator+(Stats stats, int bonus) {
    for (const Stat& stat : kStats) stats.*stat.value += bonus;
    return stats;
}

}  // namespace server
