#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "kiv/scene/KivScene.h"

namespace dugout {

class NodeContext;
struct GameResult;
struct TacticInfo;

// The scene of the match viewer, from the line-ups to the box score. Its atlases must be loaded before it is made,
// and it releases them when it leaves.
class LiveScene : public KivScene {
public:
    static constexpr const char* kDocument = "qorLive";

    // Opens on the line-ups of a game that is played, or on the key-player choice of one that is not yet.
    static LiveScene* create(const std::shared_ptr<GameResult>& gameResult) { return make<LiveScene>(gameResult); }
    static LiveScene* create(const std::shared_ptr<TacticInfo>& tacticInfo) { return make<LiveScene>(tacticInfo); }
    bool init(std::shared_ptr<GameResult> gameResult);
    bool init(std::shared_ptr<TacticInfo> tacticInfo);

    void onExit() override;

private:
    bool initWithView(const std::string& definition, NodeContext& ctx);

    // Kept for as long as the game shows.
    std::vector<Ref<Texture>> photos_;
};

}  // namespace dugout
