/*
 * Holds two screens of a friend league: the player's schedule and the final result. The schedule
 * shows two sections, home games and then away games, and picks a slot view for each game by
 * whether it is finished, current or still to come. The result screen writes the top teams and
 * their prizes into the context, shows completed achievements once, and leaves through a popup
 * with the player's own prize. Both screens take their record from the context in init, refuse to
 * open without it, and end by requesting the friend league again.
 */
#include "controller/friendleague/FriendLeagueController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/NodeUtils.h"
#include "model/Team.h"
#include "model/friendleague/FriendLeague.h"
#include "model/live/CompleteAchv.h"
#include "popup/CompleteAchvPopup.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20399;
// Both sections use this same tag for their inner list, so the list has to be looked up inside its
// section and not in the whole view.
constexpr int kGameListTag = 20404;

// The player's games, at home and away: past results, the game to come, and the rest.
class FriendLeagueScheduleController : public FriendLeagueController {
public:
    bool init(NodeContext* ctx) override {
        if (!FriendLeagueController::init(ctx)) return false;
        schedule_ = ctx->getSmartPtr<FriendLeagueSchedule>("schedule");
        if (!schedule_) return false;
        ctx->putInt("listTag", kListTag);
        // The current game is the one after the last finished, capped at the total: 5 of 14
        // finished gives 6, and 14 of 14 gives 14 instead of 15.
        ctx->putStr("currGameCnt", std::to_string(std::min(schedule_->totalCnt, schedule_->finishedCnt + 1)));
        ctx->putStr("totalGameCnt", std::to_string(schedule_->totalCnt));
        return true;
    }

    // Attack first, each section with its own grid of games.
    void onViewChanged() override {
        NodeList sections;
        for (const bool attack : {true, false}) {
            NodeContext ctx;
            ctx.putInt("gameListTag", kGameListTag);
            const auto& games = attack ? schedule_->atkGames : schedule_->defGames;
            // An empty section is still built and shown; the flag lets its view tell that there
            // are no games.
            ctx.putInt("isEmpty", games.empty());
            Node* section = UIManager::sharedManager()->getNode(
                attack ? "friendLeagueSchedule_Attack" : "friendLeagueSchedule_Defense", &ctx);
            if (!section) continue;
            // The index counts from 0 and the round from 1, so the first game of each section is
            // round 1.
            fillList(NodeUtils::findNode<Node>(section, kGameListTag), games,
                     [&](const auto& game, int index) { return makeSlot(*game, index + 1, attack); });
            sections.push_back(section);
        }
        setRows(findNode(kListTag), sections);
    }

protected:
    void onBackBtnClick() override { requestFriendLeague(); }

private:
    Node* makeSlot(const FriendLeagueGame& game, int round, bool attack) const {
        // In attack games the player is the home team, so the opponent is the away team; in
        // defense games it is the other way round.
        const auto opponent = schedule_->findTeam(attack ? game.awayTeamId : game.homeTeamId);
        NodeContext ctx;
        ctx.putStr("round", std::to_string(round));
        // An opponent missing from the schedule's teams leaves the name and badge empty, and the
        // slot is still built.
        ctx.putStr("teamName", opponent ? opponent->teamName : std::string());
        ctx.putStr("badgeCode", opponent ? opponent->badgeCode : std::string());
        ctx.putBool("bHome", attack);
        if (!game.isFinished()) {
            // Only an attack game can be current. An unfinished defense game always gets the
            // next-game slot, even when its round equals nextAtkRound.
            const bool current = attack && round == schedule_->nextAtkRound;
            return UIManager::sharedManager()->getNode(
                current ? "friendLeagueScheduleSlot_curr" : "friendLeagueScheduleSlot_next", &ctx);
        }
        ctx.putStr("homeScore", std::to_string(game.homeScore));
        ctx.putStr("awayScore", std::to_string(game.awayScore));
        ctx.putBool("bHomeWin", game.homeScore > game.awayScore);
        ctx.putBool("bAwayWin", game.awayScore > game.homeScore);
        // Turns the home and away scores into the player's view. A defense game that ends 3 to 5
        // gives mine 5 and theirs 3, so it is a win, with bAwayWin set.
        const int mine = attack ? game.homeScore : game.awayScore;
        const int theirs = attack ? game.awayScore : game.homeScore;
        ctx.putStr("winStatus", mine - theirs >= 1 ? "win" : mine == theirs ? "draw" : "lose");
        return UIManager::sharedManager()->getNode("friendLeagueScheduleSlot_prev", &ctx);
    }

    std::shared_ptr<FriendLeagueSchedule> schedule_;
};

// The final table with the prizes, and the player's own prize.
class FriendLeagueResultController : public FriendLeagueController {
public:
    bool init(NodeContext* ctx) override {
        if (!FriendLeagueController::init(ctx)) return false;
        // Init fails without a result, which is why the later methods use result_ unchecked.
        result_ = ctx->getSmartPtr<FriendLeagueFinishResult>("result");
        if (!result_) return false;
        const FriendLeagueFinishResult& result = *result_;
        ctx->putStr("category", result.league->typeCategory);
        ctx->putStr("title", result.league->title);
        ctx->putBool("existPrize", result.existPrize());
        int number = 0;
        for (const auto& ranker : result.topRankers) {
            ++number;
            // There may be fewer prizes than rankers: the rest win nothing.
            const int prize = number <= std::ssize(result.prizes) ? result.prizes[static_cast<size_t>(number - 1)] : 0;
            ctx->putStr(KivUtils::format("teamName%d", number), ranker->teamName);
            ctx->putStr(KivUtils::format("badgeCode%d", number), ranker->badgeCode);
            ctx->putStr(KivUtils::format("prize%d", number), KivUtils::addCommas(prize));
        }
        // The loop's last number is the count of teams written, so the view can tell which
        // numbered keys exist. With no rankers it is 0.
        ctx->putInt("rankerCnt", number);
        const auto& creator = result.league->creator;
        ctx->putStr("creatorTeamName", creator ? creator->teamName : std::string());
        ctx->putStr("creatorBadgeCode", creator ? creator->badgeCode : std::string());
        putBtnHandler("mbConfirmBtn", &FriendLeagueResultController::onConfirmBtnClick);
        blockBack();
        useRightButton("confirmBtn");
        return true;
    }

    void onEnter() override {
        FriendLeagueController::onEnter();
        // A node can enter the stage more than once, for example when a scene pushed over it is
        // popped. The flag keeps the achievements from being shown again.
        if (!result_->completeAchvs.empty() && !achvsShown_) {
            achvsShown_ = true;
            CompleteAchvPopup::create(result_->completeAchvs);
        }
    }

private:
    void onConfirmBtnClick() {
        NodeContext ctx;
        // This is about the player's own prize, unlike the flag of the same name in init, which
        // tells whether the league has prizes.
        ctx.putBool("existPrize", result_->myPrize > 0);
        ctx.putStr("prize", KivUtils::addCommas(result_->myPrize));
        UIAlertPopup::create("friendLeagueFinishPopup", {this, &FriendLeagueResultController::onFinishClosed}, &ctx);
    }

    void onFinishClosed() {
        Popup::hideTopMost();
        // The team from the result is taken over only if there was a prize or a completed
        // achievement; otherwise the current team stays. It is set before the request, so the next
        // screen starts from it.
        if (result_->myPrize != 0 || !result_->completeAchvs.empty())
            GameContext::getInstance()->updateTeam(result_->team, false);
        requestFriendLeague();
    }

    std::shared_ptr<FriendLeagueFinishResult> result_;
    bool achvsShown_ = false;
};

// These objects are constructed at static initialization, so each class is registered under its
// name without a call from elsewhere.
const ControllerRegister<FriendLeagueScheduleController> kRegisterSchedule("FriendLeagueScheduleController");
const ControllerRegister<FriendLeagueResultController> kRegisterResult("FriendLeagueResultController");

}  // namespace
}  // namespace dugout
