/*
 * Polls the server for the result of a ladder game while a view shows both teams and their first
 * players. init builds that display data and starts the poller with the delay it was handed;
 * process, which gets the answer, either asks for one more round or passes the reply to
 * LadderController::leaveGameWait. When the poller gives up, the player is taken to the main
 * screen.
 */
#include "api/GameApi.h"
#include "controller/ladder/LadderController.h"
#include "controller/main/MainLayerController.h"
#include "kiv/popup/Popup.h"
#include "model/LadderMatchInfo.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/Poller.h"

namespace dugout {
namespace {

// The batters in order, then the starting pitcher.
std::vector<std::shared_ptr<FirstPlayer>> getFirstPlayers(const TeamRoster& roster) {
    std::vector<std::shared_ptr<FirstPlayer>> players;
    const auto add = [&](const std::shared_ptr<TeamPlayer>& player, const std::string& pos) {
        // A starter who is not found in the roster is left out, so the list may hold fewer entries
        // than the roster has starters.
        if (!player) return;
        // The reference points to the shared object, not to the vector's element, so it stays
        // valid when the vector grows.
        FirstPlayer& first = *players.emplace_back(std::make_shared<FirstPlayer>());
        first.year = player->year;
        first.name = player->name;
        first.pos = pos;
        first.playerType = player->playerType;
        first.seasonCode = player->seasonCode;
    };
    for (const PosPlayerId& starter : roster.startings) add(roster.getPlayer(starter.playerId), starter.pos);
    add(roster.getStartingPitcher(), "P");
    return players;
}

std::shared_ptr<SimpleGameInfo> makeGameInfo(const LadderMatchInfo& match) {
    auto game = std::make_shared<SimpleGameInfo>();
    game->homeTeamName = match.homeTeam->teamName;
    game->homeBadgeCode = match.homeTeam->badgeCode;
    game->homePlayers = getFirstPlayers(*match.homeRoster);
    game->awayTeamName = match.awayTeam->teamName;
    game->awayBadgeCode = match.awayTeam->badgeCode;
    game->awayPlayers = getFirstPlayers(*match.awayRoster);
    return game;
}

// Waits while the server plays the game.
class LadderGameLoadingController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        const auto match = ctx->getSmartPtr<LadderMatchInfo>("info");
        if (!match) return false;
        ctx->putSmartPtr("gameInfo", makeGameInfo(*match));
        checkDelay_ = static_cast<float>(ctx->getInt("checkDelay"));
        poller_ =
            Poller::attach(this, {this, [this] { GameApi::getLadderResult({this}).send(); }}, {this, [] { giveUp(); }});
        // The first question waits the full delay as well; nothing is asked on entry.
        poller_->pollAfter(checkDelay_);
        return true;
    }

    void process(const JSONNode& data) override {
        // PLAYING is the one state that keeps the wait going. After any other no new poll is set
        // here, and leaveGameWait decides where to go, with the main screen for a state it does
        // not know.
        if (data.getString("state") != "PLAYING") return LadderController::leaveGameWait(data);
        poller_->pollAfter(checkDelay_);
    }

private:
    // Without the loading panel's unseen popup, the status bar offers the way again should it fail.
    static void giveUp() {
        Popup::hideAll();
        MainLayerController::goToMain();
    }

    Poller* poller_ = nullptr;
    float checkDelay_ = 0;
};

const ControllerRegister<LadderGameLoadingController> kRegister("LadderGameLoadingController");

}  // namespace
}  // namespace dugout
