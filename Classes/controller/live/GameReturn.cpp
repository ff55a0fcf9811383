/*
 * Holds the table that maps a game type to the calls leading back to its mode. A caller finds the
 * line, sends its request and passes the reply to enter on that same line, or a refusal to
 * processError if there is one.
 */
#include "controller/live/GameReturn.h"

#include "api/GameApi.h"
#include "controller/clan/ClanMatchController.h"
#include "controller/feed/ClubHouseController.h"
#include "controller/friend/FriendListController.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "controller/league/LeagueController.h"
#include "controller/pvp/ChallengeController.h"
#include "controller/pvp/CompetitionController.h"
#include "controller/tournament/TournamentController.h"

namespace dugout {
namespace {

// A refused request leaves the live scene for the main screen, with no popup of its own.
bool toMainScreen(const std::string& /*resultCode*/, const JSONNode& /*errorParams*/) {
    return true;
}

}  // namespace

// One line for each mode.
std::vector<GameReturn>& GameReturn::table() {
    // Made on the first call and never destroyed, so pointers from find stay good as long as
    // nobody resizes the vector. Lines with three values leave processError null. LEAGUE names
    // changeView twice, and the field types select a different overload each time.
    static auto* lines = new std::vector<GameReturn>{
        {"LEAGUE", &GameApi::getCurrentLeague, &LeagueController::changeView, &LeagueController::changeView},
        {"LADDER", &GameApi::getFeeds, &ClubHouseController::changeView},
        {"TOURNAMENT", &GameApi::getTournament, &TournamentController::changeView, &toMainScreen},
        {"PVP", &GameApi::getPvpInfo, &ChallengeController::changeView},
        {"COMPETITION", &GameApi::getCompetitionInfo, &CompetitionController::changeView},
        {"FRIEND", &GameApi::getFriends, &FriendListController::returnFromGame},
        {"FRIEND_LEAGUE", &GameApi::getFriendLeague, &FriendLeagueController::changeView},
        {"CLAN", &GameApi::proceedClanGame, &enterClanAfterGame},
    };
    return *lines;
}

const GameReturn* GameReturn::find(const std::string& gameType) {
    for (const GameReturn& line : table()) {
        if (line.gameType == gameType) return &line;
    }
    return nullptr;
}

}  // namespace dugout
