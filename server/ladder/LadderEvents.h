#pragma once

#include "server/base/Listen.h"

namespace server {

struct Team;

/// The number on the club house's button of the ladder's screens.
struct LadderFeedCount {
    Team& team;
    int& count;
};

}  // namespace server
