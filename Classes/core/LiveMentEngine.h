#pragma once

#include "core/CommonScriptEngine.h"
#include "core/LiveBroadcast.h"

namespace dugout {

struct GameResult;

// Runs script/live.lua and script/ment.lua, which read a game's play-by-play and drive the broadcast.
class LiveMentEngine : public CommonScriptEngine {
public:
    static LiveMentEngine* sharedEngine();

    bool loadScripts() { return loadFiles("script/live.lua", "script/ment.lua"); }

    // The script reaches the broadcast until it has ended the game, or the broadcast is gone.
    void init(LiveBroadcast* broadcast, const GameResult& gameResult);
    void proceed();
    void setRunnerFinished(int base, int playerId);
    void setPause(bool paused);
    // Skips to the end.
    void stop();

private:
    void onLoadingFinished() override;
    void dispatch(const Arguments& argument);

    Weak<LiveBroadcast> broadcast_;
};

}  // namespace dugout
