/*
 * Asks the inventory script for the combined stats of a list of item codes, sent as one array.
 */
#include "core/InventoryScriptEngine.h"

namespace dugout {

InventoryScriptEngine* InventoryScriptEngine::sharedEngine() {
    static auto* instance = new InventoryScriptEngine;
    return instance;
}

Stats InventoryScriptEngine::getStats(const std::vector<std::string>& itemAttrCodes) {
    const ScriptValue::List codes(itemAttrCodes.begin(), itemAttrCodes.end());
    const ScriptValue table = evaluate("getStats", {ScriptValue::array(codes)});
    Stats stats;
    // kStatFields pairs each script key with a Stats member, so one loop fills them.
    for (const auto& [key, member] : kStatFields) stats.*member = table[key].asInt();
    return stats;
}

}  // namespace dugout
