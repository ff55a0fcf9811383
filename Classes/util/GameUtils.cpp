/*
 * Turns a game's result and line score into the keys that layouts read from a NodeContext. The
 * setters keep no state and only add to the context they are given, so several can fill the same
 * one; the score board setter writes the team keys itself first. Board keys join a side's prefix
 * with an inning number or a letter for a total, where "sbUp" is the away side and "sbDown" the
 * home side.
 */
#include "util/GameUtils.h"

#include <fmt/format.h>

#include "core/GameContext.h"
#include "kiv/ui/NodeContext.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "model/live/ScoreBoard.h"

namespace dugout::GameUtils {
namespace {

void putTotals(NodeContext* ctx, const std::string& prefix, const ScoreBoard::Side& side) {
    ctx->putIntAsStr(prefix + 'R', side.runs);
    ctx->putIntAsStr(prefix + 'H', side.hits);
    ctx->putIntAsStr(prefix + 'E', side.errors);
    ctx->putIntAsStr(prefix + 'B', side.walks);
}

// A blank marks an inning that the board does not count as played. A dash marks one that was
// played but has no runs recorded for this side, which keeps it distinct from an inning with 0
// runs.
std::string getCellText(const ScoreBoard& board, const ScoreBoard::Side& side, int inning) {
    if (!board.isPlayed(inning)) return " ";
    const int runs = side.getInning(inning);
    return runs == ScoreBoard::kNotPlayed ? "-" : std::to_string(runs);
}

}  // namespace

bool isMyTeamHome(const GameResult& result) {
    const std::shared_ptr<Team> team = GameContext::getInstance()->getTeam();
    // Without a current team the answer is false, and the null pointer is not followed.
    return team && result.isHomeTeam(team->teamId);
}

void setContextForGame(NodeContext* ctx, const GameResult& result) {
    ctx->putStr("homeTeamName", result.homeTeam->teamName);
    ctx->putStr("homeBadgeCode", result.homeTeam->badgeCode);
    ctx->putStr("awayTeamName", result.awayTeam->teamName);
    ctx->putStr("awayBadgeCode", result.awayTeam->badgeCode);
}

void setContextForScoreBoard(NodeContext* ctx, const GameResult& result, const ScoreBoard& board) {
    setContextForGame(ctx, result);
    // Innings count from 1, and each one up to the maximum gets both keys, so unplayed innings
    // still put a text.
    for (int inning = 1; inning <= ScoreBoard::kMaxInnings; ++inning) {
        ctx->putStr(fmt::format("sbUp{}", inning), getCellText(board, board.away, inning));
        ctx->putStr(fmt::format("sbDown{}", inning), getCellText(board, board.home, inning));
    }
    putTotals(ctx, "sbUp", board.away);
    putTotals(ctx, "sbDown", board.home);
}

void putRecordCounts(NodeContext& ctx, int winCnt, int drawCnt, int loseCnt) {
    ctx.putIntAsStr("winCnt", winCnt);
    ctx.putIntAsStr("drawCnt", drawCnt);
    ctx.putIntAsStr("loseCnt", loseCnt);
}

void putScoreDigits(NodeContext& ctx, const std::string& tensKey, const std::string& onesKey, int score) {
    // The second modulo keeps this to one digit: 7 gives 0 and 7, 12 gives 1 and 2, and 112 would
    // give 1 and 2 as well.
    ctx.putIntAsStr(tensKey, score / 10 % 10);
    ctx.putIntAsStr(onesKey, score % 10);
}

void setContextForResult(NodeContext* ctx, const GameResult& result) {
    putScoreDigits(*ctx, "homeScore1", "homeScore2", result.homeScore);
    putScoreDigits(*ctx, "awayScore1", "awayScore2", result.awayScore);
    ctx->putInt("winStatus", static_cast<int>(result.winStatus));
}

}  // namespace dugout::GameUtils
