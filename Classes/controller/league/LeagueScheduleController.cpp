/*
 * Shows a regular season as a grid of games, for the player's own team or for another one. The
 * shared base reads league, games and teams from the context in init and puts the header values
 * back into it; when the view is ready it builds the slots and scrolls to the current round. The
 * derived classes decide whose side is shown and where the back button leads. The round number set
 * in init steers both the choice of slot layout and the scroll position, so the two stay in
 * agreement.
 */
#include "api/GameApi.h"
#include "controller/league/LeagueController.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/Item.h"
#include "model/TeamDetailInfo.h"
#include "model/league/League.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kScheduleContainerTag = 20131;
constexpr int kSlotTouchPriority = -123;
constexpr int kVisibleRows = 3;

// One team's regular season, a slot for each game.
class LeagueCommonScheduleController : public LeagueController {
public:
    bool init(NodeContext* ctx) override {
        league_ = ctx->getSmartPtr<League>("league");
        gameList_ = ctx->getSmartPtr<LeagueGameList>("gameList");
        teamList_ = ctx->getSmartPtr<LeagueTeamList>("teamList");
        if (!league_ || !gameList_ || !teamList_) return false;
        // Outside the regular season the last game stands in for the current round, which sends
        // the scroll to the end of the list.
        currRoundNo_ = league_->isRegularSeason() ? league_->nextRoundNo : gameCount();

        ctx->putIntAsStr("grade", league_->grade);
        ctx->putStr("gradeName", league_->gradeName);
        ctx->putIntAsStr("nextRoundNo", currRoundNo_);
        ctx->putIntAsStr("maxRoundNo", gameCount());
        ctx->putInt("scheduleContainerTag", kScheduleContainerTag);
        // This calls the virtual getViewedTeamId() during init, so an override must have its data
        // ready before it calls this init. A team that is not in the list leaves name, badge and
        // record unset, and init still succeeds.
        if (const LeagueTeam* team = teamList_->findBy(&LeagueTeam::teamId, getViewedTeamId())) {
            ctx->putStr("teamName", team->teamName);
            ctx->putStr("badgeCode", team->badgeCode);
            ctx->putFormatStr("record", "%d승 %d무 %d패", team->winCnt, team->drawCnt, team->loseCnt);
        }
        putBtnHandler("mbBackBtn", &LeagueCommonScheduleController::onBackBtnClick);
        return true;
    }

    void onViewChanged() override {
        auto* scroll = findNode<ClippingScrollNode>(kScheduleContainerTag);
        auto* grid = scroll ? scroll->getScrollChild<GridLayer>() : nullptr;
        if (!grid) return;
        const auto teams = teamList_->toMap();
        fillList(grid, *gameList_, [&](const auto& game) -> Node* {
            const bool home = game->homeTeamId == getViewedTeamId();
            const auto other = teams.find(home ? game->awayTeamId : game->homeTeamId);
            // A game whose opponent is not in the team list gives null in place of a slot.
            return other == teams.end() ? nullptr : makeSlot(*game, home, *other->second);
        });
        scrollToCurrentRound(*scroll, *grid);
    }

protected:
    virtual void onBackBtnClick() = 0;
    // The side from which opponents and results are shown.
    virtual int getViewedTeamId() const { return league_->ownTeamId; }

private:
    int gameCount() const { return static_cast<int>(gameList_->size()); }

    Node* makeSlot(const LeagueGame& game, bool home, const LeagueTeam& other) {
        UIManager* ui = UIManager::sharedManager();
        NodeContext ctx;
        ctx.putIntAsStr("roundNo", game.roundNo);
        ctx.putBool("bHome", home);
        ctx.putInt("isHome", home);
        ctx.putStr("otherTeamName", other.teamName);
        ctx.putStr("otherBadgeCode", other.badgeCode);
        // With the current round at 12, round 11 falls through to the result slot, 12 takes the
        // "curr" layout and 13 the "next" one. Outside the regular season the first condition
        // fails, so the last game shows its result although it counts as the current round.
        if (league_->isRegularSeason() && game.roundNo >= currRoundNo_) {
            ctx.putInt("slotTouchPriority", kSlotTouchPriority);
            ctx.putHandler("slotTouchHandler", {this, &LeagueCommonScheduleController::onBackBtnClick});
            return ui->getNode(game.roundNo == currRoundNo_ ? "leagueScheduleSlot_curr" : "leagueScheduleSlot_next",
                               &ctx);
        }
        const bool homeWin = game.homeScore > game.awayScore;
        const bool awayWin = game.awayScore > game.homeScore;
        ctx.putIntAsStr("homeScore", game.homeScore);
        ctx.putIntAsStr("awayScore", game.awayScore);
        ctx.putBool("bHomeWin", homeWin);
        ctx.putBool("bAwayWin", awayWin);
        // The two flags can only be equal when both are false, which is a tie. Otherwise the
        // viewed team won if homeWin matches its side: for an away team (home is false) and a
        // score of 2:5, homeWin is false too, so the status is "win".
        ctx.putStr("winStatus", homeWin == awayWin ? "draw" : homeWin == home ? "win" : "lose");
        return ui->getNode("leagueScheduleSlot_prev", &ctx);
    }

    // Leaves one row of played games above the current one.
    void scrollToCurrentRound(ClippingScrollNode& scroll, const GridLayer& grid) const {
        // A grid that reports no columns would otherwise cause a division by zero below.
        const int columns = std::max(grid.getCol(), 1);
        // Rows count from 0 and the row total is rounded up. With 3 columns and 30 games, round 14
        // lies in row 13 / 3 = 4 of 32 / 3 = 10 rows.
        const int row = (currRoundNo_ - 1) / columns;
        const int rows = (gameCount() + columns - 1) / columns;
        // Nothing to scroll if all rows fit, or if the current row is 0 or 1, since the top
        // position already shows it with the row above.
        if (rows <= kVisibleRows || row < 2) return;
        // Near the end the list is aligned to its bottom. With 10 rows this holds for rows 8 and
        // 9, which have fewer than two rows after them.
        if (row + 2 >= rows) return scroll.setScrollChildBottom();
        // Height of what is scrolled past: the padding, then row - 1 rows and the gaps between
        // them. For row 4 that is rows 0 to 2, so three heights and two gaps, and row 3 stays in
        // view above the current one.
        const float above = grid.getPadding().y + static_cast<float>(row - 1) * grid.getItemSize().height +
                            static_cast<float>(row - 2) * grid.getGap().height;
        scroll.setScrollChildPos({0, grid.getPosition().y + above}, true);
    }

    std::shared_ptr<League> league_;
    std::shared_ptr<LeagueGameList> gameList_;
    std::shared_ptr<LeagueTeamList> teamList_;
    int currRoundNo_ = 0;
};

class LeagueScheduleController : public LeagueCommonScheduleController {
public:
    bool init(NodeContext* ctx) override {
        // The item is the price of giving up the league; without one, giving up is free.
        giveupItem_ = ctx->getSmartPtr<Item>("giveupItem");
        if (ctx->getBool("isGiveupEnabled")) {
            ctx->putInt("giveupAvailable", 1);
            ctx->putHandler("giveupBtnHandler", {this, &LeagueScheduleController::onGiveupBtnClick});
        }
        return LeagueCommonScheduleController::init(ctx);
    }

private:
    void onBackBtnClick() override { requestCurrentLeague(); }

    void onGiveupBtnClick() {
        NodeContext ctx;
        // The layout gets "isAp" and "price" only when there is an item to pay with.
        ctx.putInt("isFree", !giveupItem_);
        if (giveupItem_) {
            ctx.putInt("isAp", !giveupItem_->cashPayment);
            ctx.putIntAsStr("price", giveupItem_->getPrice());
        }
        UIConfirmPopup::popup("leagueGiveupConfirm", {this, &LeagueScheduleController::onGiveupConfirm}, &ctx);
    }

    void onGiveupConfirm() {
        Popup::hideAll();
        GameApi::giveupLeague({this, &LeagueScheduleController::processLeague, &LeagueController::processError}).send();
    }

    std::shared_ptr<Item> giveupItem_;
};

class LeagueOtherScheduleController : public LeagueCommonScheduleController {
public:
    bool init(NodeContext* ctx) override {
        // The copy is taken before the base class adds its header values, so the way back hands
        // the team page the context as it came in.
        visit_ = *ctx;
        info_ = ctx->getSmartPtr<TeamDetailInfo>("info");
        // The order matters: the base init asks getViewedTeamId(), which dereferences info_.
        return info_ && LeagueCommonScheduleController::init(ctx);
    }

private:
    int getViewedTeamId() const override { return info_->team->teamId; }
    void onBackBtnClick() override { showViewAsync("leagueTeamInfo", visit_); }

    std::shared_ptr<TeamDetailInfo> info_;
    NodeContext visit_;
};

const ControllerRegister<LeagueScheduleController> kRegisterOwn("LeagueScheduleController");
const ControllerRegister<LeagueOtherScheduleController> kRegisterOther("LeagueOtherScheduleController");

}  // namespace
}  // namespace dugout
