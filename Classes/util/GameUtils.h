#pragma once

namespace dugout {

class NodeContext;
struct GameResult;
struct ScoreBoard;

}  // namespace dugout

namespace dugout::GameUtils {

// Both teams' names and badges.
void setContextForGame(NodeContext* ctx, const GameResult& result);
// Those, and a text for each cell of the line score: "sbUp1", "sbDown12", "sbUpR"...
void setContextForScoreBoard(NodeContext* ctx, const GameResult& result, const ScoreBoard& board);
// The digits of both scores, and "winStatus".
void setContextForResult(NodeContext* ctx, const GameResult& result);

}  // namespace dugout::GameUtils
