#pragma once

#include <string>

#include "model/PlayerTypes.h"

namespace dugout {

class JSONNode;

// One slot of a starting line-up.
struct PosPlayerId {
    static const PosPlayerId NONE;

    PosPlayerId() = default;
    explicit PosPlayerId(const JSONNode& node);

    bool operator==(const PosPlayerId& other) const { return position == other.position && playerId == other.playerId; }

    std::string pos;  // The position's code as the server sent it.
    RosterPosition position = RosterPosition::NONE;
    int playerId = -1;
};

}  // namespace dugout
