#pragma once

#include <string_view>

namespace dugout {

// Layouts and scripts know these by their numbers.
enum class PlayerType { NORMAL, SEASON, SPECIAL, MONSTER };
enum class PlayerCategory { FIELDER, PITCHER };
enum class BattingHand { RIGHT, LEFT, SWITCH };
enum class ThrowHand { RIGHT, LEFT };
enum class PitchingType { OVERHAND, UNDERHAND, SIDEARM };
enum class PitPos { SP, RP, CP };
enum class DefPos { C, B1, B2, B3, SS, OF };
enum class RosterPosition { NONE = -1, C, B1, B2, B3, SS, LF, CF, RF, DH, P };
enum class PlayerState { NORMAL, TIRED, RESTING, INJURED };

// Which bonuses a rating includes.
enum class StatType {
    CURRENT,  // All of them, with condition and items.
    NATIVE,   // Training, instruction and upgrades.
    DECK,     // Native, plus the deck and season buffs.
    PURE,     // Native, plus the deck buff.
};

inline constexpr int kPlayerTypeCount = 4;
inline constexpr DefPos kDefPositions[] = {DefPos::C, DefPos::B1, DefPos::B2, DefPos::B3, DefPos::SS, DefPos::OF};

PlayerType parsePlayerType(std::string_view code);
// "C", "B1", "B2", "B3", "SS" or "OF".
const char* getDefPosCode(DefPos pos);

}  // namespace dugout
