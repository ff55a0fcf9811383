#pragma once

#include "core/CommonScriptEngine.h"
#include "model/Stats.h"

namespace dugout {

class InventoryScriptEngine : public CommonScriptEngine {
public:
    static constexpr const char* kScript = "script/inventory.lua";

    static InventoryScriptEngine* sharedEngine();

    // What the items in use add to every player.
    Stats getStats(const std::vector<std::string>& itemAttrCodes);
};

}  // namespace dugout
