#pragma once

#include "core/CommonScriptEngine.h"

namespace dugout {

struct TeamPlayer;

// What a trade may bring. The chances are percentages.
struct TradeProb {
    bool operator==(const TradeProb&) const = default;

    int minOverall = 0;
    int maxOverall = 0;
    int specialProb = 0;
    int monsterProb = 0;
};

class TradeScriptEngine : public CommonScriptEngine {
public:
    static constexpr const char* kScript = "script/trade.lua";

    static TradeScriptEngine* sharedEngine();

    TradeProb getProb(const std::vector<std::shared_ptr<TeamPlayer>>& players, bool useAp, bool useCash);

protected:
    void onLoadingFinished() override { setPlayerTypeGlobals(); }
};

}  // namespace dugout
