#pragma once

namespace dugout::touch_priority {

// Touches reach the lowest number first: a scene's menu, then its lists, then the rows and slots inside them, whose
// own touch layers take what the list lets through.
constexpr int kMenu = -130;
constexpr int kList = -129;
constexpr int kRow = -127;

}  // namespace dugout::touch_priority
