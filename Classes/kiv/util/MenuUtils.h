#pragma once

#include <vector>

#include "engine/input/Menu.h"

// Menus that are positioned by their anchor, like other nodes.
namespace dugout::MenuUtils {

Menu* menu();
Menu* menu(Size size, Vec2 anchor);
Menu* menuWithItems(const std::vector<MenuItem*>& items);
Menu* menuWithItem(MenuItem* item);

}  // namespace dugout::MenuUtils
