#pragma once

#include <memory>

#include "kiv/controller/KivController.h"

namespace dugout {

class JSONNode;
struct GameResult;

// The way into the match viewer: shows both line-ups while its atlases load, then opens the live scene.
class LiveLoadingController : public KivController {
public:
    // Takes any reply that carries a "gameResult".
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;
    void onEnter() override;
    void onMsg(const Msg& msg) override;

private:
    std::shared_ptr<GameResult> gameResult_;
};

}  // namespace dugout
