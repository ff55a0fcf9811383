/*
 * Shows the next league game and starts it. init fills the pitchers, teams and ranks of the coming
 * game; onViewChanged then adds either the standings or, in the post-season, a row of game slots.
 * Starting a game may take two requests, the second after the player has accepted injured players
 * in the line-up. Clicks on a team in either list lead to that team's info, through the team
 * number held by the row or slot.
 */
#include "api/GameApi.h"
#include "controller/league/LeagueStandingController.h"
#include "controller/league/LeagueWaitController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/TeamPlayer.h"
#include "model/league/LeagueInfo.h"
#include "node/CardMode.h"
#include "node/league/LeagueStandingSlot.h"
#include "popup/ReviewConfirm.h"
#include "popup/TutorialPopup.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kPostSeasonGamesTag = 20130;
// The row is filled up to this length with empty slots, however few games there are.
constexpr size_t kPostSeasonSlots = 7;

// The side is the key's prefix: "home" gives homeTeamName and homeBadgeCode. The header and the
// game slots both use it, so their layouts share the names.
void putSide(NodeContext& ctx, const std::string& side, const SimpleTeam& team) {
    ctx.putStr(side + "TeamName", team.teamName);
    ctx.putStr(side + "BadgeCode", team.badgeCode);
}

// The next game, beside the table or the games of the post-season series.
class LeagueMainController : public LeagueStandingController {
public:
    bool init(NodeContext* ctx) override {
        mainInfo_ = ctx->getSmartPtr<LeagueMainInfo>("mainInfo");
        // The base init must succeed before league_ is read below. The check on mainInfo_ comes
        // first, so a context without it fails early.
        if (!mainInfo_ || !LeagueStandingController::init(ctx)) return false;

        ctx->putInt("postSeasonGamesTag", kPostSeasonGamesTag);
        ctx->putIntAsStr("grade", league_->grade);
        ctx->putStr("gradeName", league_->gradeName);
        ctx->putIntAsStr("nextRoundNo", league_->nextRoundNo);
        ctx->putIntAsStr("maxRoundNo", league_->maxRoundNo);
        ctx->putHandler("cardHandler", {this, &LeagueMainController::onCardClick});
        ctx->putPtr("homePitcher", mainInfo_->homePitcher.get());
        ctx->putPtr("awayPitcher", mainInfo_->awayPitcher.get());
        putSide(*ctx, "home", mainInfo_->homeTeam);
        putSide(*ctx, "away", mainInfo_->awayTeam);
        ctx->putIntAsStr("homeRank", mainInfo_->homeRank);
        ctx->putIntAsStr("awayRank", mainInfo_->awayRank);
        ctx->putBool("bHome", mainInfo_->homeTeam.teamId == league_->ownTeamId);
        // These keys exist only in the post-season. The slots' click handler is among them, as the
        // regular season uses rows and onStandingClick instead.
        if (!league_->isRegularSeason()) {
            ctx->putInt("isPostSeason", 1);
            ctx->putStr("leagueMode", league_->leagueMode);
            ctx->putHandler("psStandingTouchHandler", {this, &LeagueMainController::onPsStandingClick});
        }
        ctx->putHandler("helpBtnHandler", &TutorialPopup::onTabHelpBtnClick);
        putBtnHandler("mbGameStartBtn", &LeagueMainController::onGameStartBtnClick);
        useRightButton("gameStartBtn");
        return true;
    }

    // The lists go into nodes of the finished view, so they are filled here and not in init.
    void onViewChanged() override {
        if (league_->isRegularSeason()) {
            initList();
        } else {
            initPostSeasonList();
        }
        if (GameContext::getInstance()->isShowReviewPopup()) ReviewConfirm::create();
    }

private:
    // Four games give four slots and three empty ones. With seven games or more nothing is added,
    // and none are cut off.
    void initPostSeasonList() {
        NodeList slots = makeRows(mainInfo_->games, [this](const auto& game) { return makeGameSlot(*game); });
        for (size_t count = slots.size(); count < kPostSeasonSlots; ++count) {
            slots.push_back(UIManager::sharedManager()->getNode("postSeasonGameSlot_empty"));
        }
        setRows(findNode(kPostSeasonGamesTag), slots);
    }

    // The slot's tag is the opponent's number.
    Node* makeGameSlot(const LeagueGame& game) const {
        const LeagueTeam* home = teamList_->findBy(&LeagueTeam::teamId, game.homeTeamId);
        const LeagueTeam* away = teamList_->findBy(&LeagueTeam::teamId, game.awayTeamId);
        // A game whose teams are not both in the list gets no slot, because names, badges and the
        // tag come from the two entries.
        if (!home || !away) return nullptr;

        NodeContext ctx;
        ctx.putIntAsStr("roundNo", game.roundNo);
        putSide(ctx, "home", *home);
        putSide(ctx, "away", *away);
        // Scores and the winner are read only for games that are no longer READY. Any other status
        // counts as finished here, so a new status would get the finished layout.
        const bool ready = game.status == LeagueGame::Status::READY;
        if (ready) {
            // Marks the slot of the round to be played next among those still waiting.
            ctx.putInt("isCurrRound", game.roundNo == league_->nextRoundNo);
        } else {
            GameUtils::putScoreDigits(ctx, "homeScore1", "homeScore2", game.homeScore);
            GameUtils::putScoreDigits(ctx, "awayScore1", "awayScore2", game.awayScore);
            ctx.putInt("isWin", game.getSeriesGameWinner() == league_->ownTeamId);
        }
        Node* slot = UIManager::sharedManager()->getNode(
            ready ? "postSeasonGameSlot_ready" : "postSeasonGameSlot_finished", &ctx);
        // If the own team is at home and the away team has number 5, the tag is 5; in every other
        // case it is the home team's number. onPsStandingClick reads it back.
        if (slot) slot->setTag(home->teamId == league_->ownTeamId ? away->no : home->no);
        return slot;
    }

    void onGameStartBtnClick() { play(false); }

    // The popup is closed first, then the same request goes out again with the flag set, so the
    // server no longer has to stop at the injuries.
    void onInjuryPlayerConfirm() {
        Popup::hideAll();
        play(true);
    }

    // Both attempts share the callbacks, so the second one can still be refused, for instance over
    // the starting pitcher.
    void play(bool despiteInjuries) {
        GameApi::playLeague(despiteInjuries,
                            {this, &LeagueMainController::processGame, &LeagueMainController::processGameError})
            .send();
    }

    // A reply with a team means that a game has begun and leads to the loading screen. One without
    // a team is an ordinary league reply, and its status picks the screen.
    void processGame(const JSONNode& reply) {
        const auto team = reply.getShared<Team>("team");
        if (!team) return processLeague(reply);
        LeagueGameLoadingController::changeView(reply);
        GameContext::getInstance()->updateTeam(team);
    }

    // The two line-up errors keep the player on this screen. Only the codes not known here reach
    // the base, which may open a waiting screen or report them as not handled.
    bool processGameError(const std::string& resultCode, const JSONNode& errorParams) {
        if (resultCode == "INVALID_STARTING_PITCHER") {
            UIAlertPopup::popup("invalidSpPopup");
        } else if (resultCode == "EXIST_INJURY_PLAYER") {
            UIConfirmPopup::popup("injuryPlayerConfirm", {this, &LeagueMainController::onInjuryPlayerConfirm});
        } else {
            return processError(resultCode, errorParams);
        }
        return true;
    }

    void onCardClick(Node* card) { showBigCard(card, CardMode::kAll); }

    // The cast gives null for a row of another type, which is then ignored. The own team's row
    // does nothing either, as the info screen is for other teams.
    void onStandingClick(Node* row) override {
        const auto* slot = dynamic_cast<LeagueStandingSlot*>(row);
        if (slot && !slot->getTeam()->ownTeam) requestTeamInfo(slot->getTeam()->no);
    }

    void onPsStandingClick(Node* slot) {
        // Only slots tagged with a positive number stand for a team; the empty ones are given no
        // tag here, so the test keeps them from sending a request.
        if (slot->getTag() > 0) requestTeamInfo(slot->getTag());
    }

    void requestTeamInfo(int no) {
        GameApi::getLeagueTeamInfo(no, {this, &LeagueMainController::processLeagueTeamInfo}).send();
    }

    void processLeagueTeamInfo(const JSONNode& reply) { showViewAsync("leagueTeamInfo", readTeamVisit(reply)); }

    std::shared_ptr<LeagueMainInfo> mainInfo_;
};

const ControllerRegister<LeagueMainController> kRegister("LeagueMainController");

}  // namespace
}  // namespace dugout
