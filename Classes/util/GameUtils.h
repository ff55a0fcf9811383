#pragma once

#include <string>

namespace dugout {

class NodeContext;
struct GameResult;
struct ScoreBoard;

}  // namespace dugout

namespace dugout::GameUtils {

// False also for a game that the user only watches.
bool isMyTeamHome(const GameResult& result);

// Both teams' names and badges.
void setContextForGame(NodeContext* ctx, const GameResult& result);
// Those, and a text for each cell of the line score: "sbUp1", "sbDown12", "sbUpR"...
void setContextForScoreBoard(NodeContext* ctx, const GameResult& result, const ScoreBoard& board);
// A season's or a team's "winCnt", "drawCnt" and "loseCnt".
void putRecordCounts(NodeContext& ctx, int winCnt, int drawCnt, int loseCnt);
template <class Record>
void putRecordCounts(NodeContext& ctx, const Record& record) {
    putRecordCounts(ctx, record.winCnt, record.drawCnt, record.loseCnt);
}
// A score of up to two digits, each under a key of its own.
void putScoreDigits(NodeContext& ctx, const std::string& tensKey, const std::string& onesKey, int score);
// The digits of both scores, and "winStatus".
void setContextForResult(NodeContext* ctx, const GameResult& result);

}  // namespace dugout::GameUtils
