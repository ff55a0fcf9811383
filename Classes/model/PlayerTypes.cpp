/*
 * Translates player type codes to enum values, with NORMAL for an unknown code, and defensive
 * positions to their codes.
 */
#include "model/PlayerTypes.h"

namespace dugout {

PlayerType parsePlayerType(std::string_view code) {
    if (code == "J") return PlayerType::SEASON;
    if (code == "S") return PlayerType::SPECIAL;
    if (code == "M") return PlayerType::MONSTER;
    return PlayerType::NORMAL;
}

const char* getDefPosCode(DefPos pos) {
    // Indexed by the enum's value, so the order must match DefPos.
    static constexpr const char* kCodes[] = {"C", "B1", "B2", "B3", "SS", "OF"};
    return kCodes[static_cast<size_t>(pos)];
}

}  // namespace dugout
