/*
 * Draws the post-season bracket and binds the buttons of the two views that contain it. The
 * bracket controller derives eliminated teams, connecting lines and champion from the game list
 * during init, and fills one grid per series after the view is built. The progress and schedule
 * controllers need nothing from the context and differ in their button: one proceeds with the
 * league, the other goes back to it.
 */
#include <fmt/format.h>

#include "controller/league/LeagueController.h"
#include "kiv/ui/UIManager.h"
#include "model/league/PostSeasonBracket.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// The tag is given to the layout under the key, and later finds the grid that the layout made with
// it.
struct SeriesGrid {
    const char* key;
    int tag;
};

// In the order of the series.
constexpr SeriesGrid kSeriesGrids[] = {{"spGamesTag", 20138}, {"poGamesTag", 20139}, {"csGamesTag", 20140}};

// The higher seed's score is the upper one.
Node* makePostSeasonGameNode(const std::shared_ptr<LeagueGame>& game) {
    UIManager* ui = UIManager::sharedManager();
    NodeContext ctx;
    ctx.putIntAsStr("roundNo", game->roundNo);
    // Games not yet played or not held leave before the scores are read, and show their round
    // number alone.
    if (game->status == LeagueGame::Status::READY) return ui->getNode("postSeasonGame_ready", &ctx);
    if (game->status == LeagueGame::Status::NOT_HELD) return ui->getNode("postSeasonGame_cancel", &ctx);

    // Sorted by seed, not by home side: if the higher seed plays away and the game ends 3:5, up is
    // 5 and down is 3.
    const int up = game->isHigherSeedHome() ? game->homeScore : game->awayScore;
    const int down = game->isHigherSeedHome() ? game->awayScore : game->homeScore;
    ctx.putIntAsStr("upTeamScore", up);
    ctx.putIntAsStr("downTeamScore", down);
    // A level score counts for the upper team here, so 4:4 takes the "finished1" layout.
    return ui->getNode(up >= down ? "postSeasonGame_finished1" : "postSeasonGame_finished2", &ctx);
}

// Draws the bracket, in either of the two views below.
class PostSeasonController : public KivController {
public:
    bool init(NodeContext* ctx) override {
        const auto league = ctx->getSmartPtr<League>("league");
        const auto teams = ctx->getSmartPtr<LeagueTeamList>("teamList");
        gameList_ = ctx->getSmartPtr<PostSeasonGameList>("gameList");
        if (!league || !teams || !gameList_) return false;

        ctx->putIntAsStr("grade", league->grade);
        ctx->putStr("gradeName", league->gradeName);
        for (const SeriesGrid& grid : kSeriesGrids) ctx->putInt(grid.key, grid.tag);

        const PostSeasonBracket bracket(*gameList_);
        // Stops at the shorter of the two lists, so neither index can run over. Team i is paired
        // with dropped[i], which requires the team list to be in the bracket's order. The keys
        // count from 1.
        for (size_t i = 0; i < std::min(teams->size(), bracket.dropped.size()); ++i) {
            const LeagueTeam& team = *(*teams)[i];
            ctx->putStr(fmt::format("badgeCode{}", i + 1), team.badgeCode);
            ctx->putStr(fmt::format("teamName{}", i + 1), team.teamName);
            ctx->putInt(fmt::format("isMe{}", i + 1), team.ownTeam);
            ctx->putInt(fmt::format("teamDrop{}", i + 1), bracket.dropped[i]);
        }
        ctx->putStr("lineCode", bracket.getLineCode());
        // A layout cannot take the code apart.
        for (int no = 0; const int line : bracket.lines) ctx->putInt(fmt::format("line{}", ++no), line);
        // Without a champion, or with one that is not in the team list, the winner keys stay
        // unset.
        if (const LeagueTeam* winner =
                bracket.championId ? teams->findBy(&LeagueTeam::teamId, *bracket.championId) : nullptr) {
            ctx->putInt("existWinner", 1);
            ctx->putStr("winnerBadgeCode", winner->badgeCode);
            ctx->putStr("winnerTeamName", winner->teamName);
        }
        return true;
    }

    void onViewChanged() override {
        for (size_t i = 0; i < PostSeasonBracket::kSeries.size(); ++i) {
            // Grids and series are matched by position alone. A change to the order or length of
            // kSeries needs the same change in kSeriesGrids, or games land in the wrong grid.
            fillList(findNode(kSeriesGrids[i].tag), gameList_->get(PostSeasonBracket::kSeries[i]),
                     makePostSeasonGameNode);
        }
    }

private:
    std::shared_ptr<PostSeasonGameList> gameList_;
};

class PostSeasonProgressController : public LeagueController {
public:
    bool init(NodeContext*) override {
        useOkButton({this, &PostSeasonProgressController::proceedCurrentLeague});
        return true;
    }
};

class PostSeasonScheduleController : public LeagueController {
public:
    bool init(NodeContext*) override {
        putBtnHandler("mbBackBtn", {this, &PostSeasonScheduleController::requestCurrentLeague});
        return true;
    }
};

const ControllerRegister<PostSeasonController> kRegisterBracket("PostSeasonController");
const ControllerRegister<PostSeasonProgressController> kRegisterProgress("PostSeasonProgressController");
const ControllerRegister<PostSeasonScheduleController> kRegisterSchedule("PostSeasonScheduleController");

}  // namespace
}  // namespace dugout
