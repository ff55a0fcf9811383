/*
 * Fills a club's stars from JSON; the two chosen ids are not read and start at 0.
 */
#include "model/CorePlayerList.h"

#include "model/Parsing.h"
#include "model/Player.h"

namespace dugout {

CorePlayerList::CorePlayerList(const JSONNode& node)
    : teamCode(node["teamCode"].asString()),
      fielders(readOptionalList<Player>(node, "fielders")),
      pitchers(readOptionalList<Player>(node, "pitchers")) {}

}  // namespace dugout
