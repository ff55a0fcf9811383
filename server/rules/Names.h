#pragma once

#include "server/base/Fields.h"

namespace server {

class Random;

/// The parts that invented names are made of. Changing those of persons renames the catalogue's players.
struct Names {
    static constexpr auto kFile = "names.json";
    std::vector<std::string> surnames, givenFirst, givenSecond;
    std::vector<std::string> teamPlaces, teamNicknames;
    FIELDS(surnames, givenFirst, givenSecond, teamPlaces, teamNicknames)

    std::string person(Random& random) const;
    std::string team(Random& random) const;
};

}  // namespace server
