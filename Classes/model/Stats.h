#pragma once

#include <array>
#include <string_view>

namespace dugout {

class JSONNode;

// One number for each of the ten ratings.
struct Stats {
    // Reads "contact", "power"...; with the prefix "tr" it reads "trContact", "trPower"...
    void set(const JSONNode& node, std::string_view prefix = {});

    bool operator==(const Stats&) const = default;

    int contact = 0;
    int power = 0;
    int battingEye = 0;
    int speed = 0;
    int df = 0;
    int movement = 0;
    int control = 0;
    int oslg = 0;
    int mt = 0;
    int stamina = 0;
};

// One of the ten ratings, with the key that replies, scripts and layouts know it by.
struct StatField {
    const char* key;
    int Stats::*member;
};

inline constexpr std::array<StatField, 10> kStatFields{{
    {"contact", &Stats::contact},
    {"power", &Stats::power},
    {"battingEye", &Stats::battingEye},
    {"speed", &Stats::speed},
    {"df", &Stats::df},
    {"movement", &Stats::movement},
    {"control", &Stats::control},
    {"oslg", &Stats::oslg},
    {"mt", &Stats::mt},
    {"stamina", &Stats::stamina},
}};

}  // namespace dugout
