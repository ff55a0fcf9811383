#pragma once

#include <string>

#include "engine/node/Sprite.h"

// Each gives null when the picture cannot be loaded.
namespace dugout::SpriteUtils {

Sprite* sprite(const std::string& file, Vec2 position);
Sprite* spriteWithSpriteFrameName(const std::string& name, Vec2 position);
// Centred in a rectangle that is measured in half points from the top left: of a parent that high, or of the screen.
Sprite* spriteWithKivRectIn(const std::string& file, const Rect& rect, float parentHeight);
Sprite* spriteWithKivRect(const std::string& file, const Rect& rect);

}  // namespace dugout::SpriteUtils
