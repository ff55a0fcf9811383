#pragma once

#include "engine/file/JSONNode.h"

namespace dugout {

class ShopController {
public:
    // Takes the reply to buying or using an item.
    static void staticProcessBuy(const JSONNode& data);
};

}  // namespace dugout
