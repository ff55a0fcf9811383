#pragma once

// What a player card shows. Modes pass through layouts as texts; any other text gives the plainest card.
namespace dugout::CardMode {

inline constexpr const char* kNative = "NATIVE";                 // The player's own ratings.
inline constexpr const char* kNativeOverall = "NATIVE_OVERALL";  // The same, without the upgrade mark.
inline constexpr const char* kDeck = "DECK";                     // With the deck bonus: another team's roster.
inline constexpr const char* kAll = "ALL";                       // Today's ratings and the player's condition.
inline constexpr const char* kAllFullUpgrade = "ALL_FUE";        // The same; a full upgrade shines.
inline constexpr const char* kLive = "LIVE";                     // Today's ratings.
inline constexpr const char* kNone = "NONE";                     // No overall.

}  // namespace dugout::CardMode
