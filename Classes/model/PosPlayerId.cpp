/*
 * Builds a line-up slot from a node, reading the same key both as text and as an enum value.
 */
#include "model/PosPlayerId.h"

#include "model/Parsing.h"

namespace dugout {

const PosPlayerId PosPlayerId::NONE;

PosPlayerId::PosPlayerId(const JSONNode& node)
    : pos(node["pos"].asString()),
      position(readEnum(node["pos"], {"C", "B1", "B2", "B3", "SS", "LF", "CF", "RF", "DH", "P"}, RosterPosition::NONE)),
      playerId(node["playerId"].asInt()) {}

}  // namespace dugout
