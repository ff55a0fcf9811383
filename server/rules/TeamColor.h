#pragma once

#include "server/base/Fields.h"

namespace server {

/// A team's style of play, under the team's id. Each runs from 1 to 5, with 3 as the usual: from contact to power,
/// from few bunts to many, from careful running to bold, and from a quick change of starter or reliever to a late one.
struct TeamColor {
    static constexpr auto kKind = "teamColor";
    int id = 0;
    int bat = 3, bunt = 3, run = 3, sp = 3, rp = 3;
    FIELDS(id, bat, bunt, run, sp, rp)
};

}  // namespace server
