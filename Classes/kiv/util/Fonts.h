/*
 * Gives the regular and bold font files by relative path.
 */
#pragma once

namespace dugout {

inline constexpr const char* kRegularFont = "fonts/NanumGothic.ttf";
inline constexpr const char* kBoldFont = "fonts/NanumGothicBold.ttf";

}  // namespace dugout
