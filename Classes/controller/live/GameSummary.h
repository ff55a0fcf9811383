#pragma once

#include "engine/scene/Node.h"

namespace dugout {

class NodeContext;
struct GameResult;

// The first page of the box score: the score, who won, lost and saved it, and its home runs and steals.
// `ctx` brings the handlers of the page's buttons.
Node* makeGameSummary(const GameResult& result, NodeContext& ctx);

}  // namespace dugout
