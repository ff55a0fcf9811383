#pragma once

#include <string>
#include <string_view>

namespace dugout {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each malformed sequence becomes one replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace dugout
