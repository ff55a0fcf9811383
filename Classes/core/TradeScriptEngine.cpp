#include "core/TradeScriptEngine.h"

#include "model/TeamPlayer.h"

namespace dugout {

TradeScriptEngine* TradeScriptEngine::sharedEngine() {
    static auto* instance = new TradeScriptEngine;
    return instance;
}

TradeProb TradeScriptEngine::getProb(const TeamPlayerList& players, bool useAp, bool useCash) {
    ScriptValue::List offer;
    for (const auto& player : players) {
        offer.push_back(
            ScriptValue::table({{"cost", player->cost}, {"playerType", static_cast<int>(player->playerType)}}));
    }
    const auto results = call("calculate", {ScriptValue::array(std::move(offer)), useAp, useCash}, 4);
    if (!results) return {};
    return {results->at(0).asInt(), results->at(1).asInt(), results->at(2).asInt(), results->at(3).asInt()};
}

}  // namespace dugout
