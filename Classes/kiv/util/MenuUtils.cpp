/*
 * Creates menus that honour their anchor; without a size they sit at the parent's origin, so that
 * items can be placed in the parent's coordinates.
 */
#include "kiv/util/MenuUtils.h"

namespace dugout::MenuUtils {

Menu* menu() {
    Menu* result = Menu::create();
    result->setIgnoreAnchorPointForPosition(false);
    result->setAnchorPoint({});
    result->setPosition({});
    return result;
}

// The position is left to the caller.
Menu* menu(Size size, Vec2 anchor) {
    Menu* result = Menu::create();
    result->setIgnoreAnchorPointForPosition(false);
    result->setContentSize(size);
    result->setAnchorPoint(anchor);
    return result;
}

Menu* menuWithItems(const std::vector<MenuItem*>& items) {
    Menu* result = menu();
    for (MenuItem* item : items) result->addChild(item);
    return result;
}

Menu* menuWithItem(MenuItem* item) {
    return menuWithItems({item});
}

}  // namespace dugout::MenuUtils
