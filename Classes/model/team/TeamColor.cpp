/*
 * Fills the tendencies from a reply by walking kTeamColorFields.
 */
#include "model/team/TeamColor.h"

#include "engine/file/JSONNode.h"

namespace dugout {

TeamColor::TeamColor(const JSONNode& node) {
    for (const auto& [key, field] : kTeamColorFields) this->*field = node[key].asInt();
}

}  // namespace dugout
