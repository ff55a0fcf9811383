/*
 * Holds five tendencies, each starting at Strategy::kDefault, and a table that pairs their names
 * with their members. Code can loop over the table rather than name each field.
 */
#pragma once

#include "model/Strategy.h"

namespace dugout {

// A team's style of play.
struct TeamColor {
    TeamColor() = default;
    explicit TeamColor(const JSONNode& node);

    bool operator==(const TeamColor&) const = default;

    // A new tendency also needs a row in kTeamColorFields, or the JSON constructor leaves it at
    // this default.
    int bat = Strategy::kDefault;
    int bunt = Strategy::kDefault;
    int run = Strategy::kDefault;
    int sp = Strategy::kDefault;
    int rp = Strategy::kDefault;
};

// Each tendency with its name in replies and layouts.
inline constexpr std::pair<const char*, int TeamColor::*> kTeamColorFields[] = {{"bat", &TeamColor::bat},
                                                                                {"bunt", &TeamColor::bunt},
                                                                                {"run", &TeamColor::run},
                                                                                {"sp", &TeamColor::sp},
                                                                                {"rp", &TeamColor::rp}};

}  // namespace dugout
