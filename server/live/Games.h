#pragma once

#include <map>
#include <optional>

#include "server/live/BoxScore.h"
#include "server/live/Tactics.h"
#include "server/rules/Reward.h"
#include "server/rules/Squad.h"

// A game in any mode:
//
//     const Squad mine(world, me), theirs(world, rival);
//     Game game = playGame(world, {mine}, {theirs}, {.type = GameType::Friend});
//     applyGame(world, game, me, {.reward = {.ap = game.isWonBy(me.id) ? 300 : 100}});
//     reply.set("gameResult", gameResultJson(world, game, me.id));  // or storeGame, to send it later
namespace server {

enum class GameType { League, Ladder, Pvp, Competition, Friend, Tournament, FriendLeague, Clan };
ENUM_NAMES(GameType, "LEAGUE", "LADDER", "PVP", "COMPETITION", "FRIEND", "TOURNAMENT", "FRIEND_LEAGUE", "CLAN")

/// How a team goes into a game.
struct Entry {
    const Squad& squad;
    /// The starter's index in the rotation, when it is not the line-up's `nextSpNo`.
    std::optional<int> spNo;
    std::optional<KeyTactic> tactic;
    /// The totals before this game, in a mode that keeps them: the viewer then shows season counts.
    const SeasonRecords* season = nullptr;
    /// Added to everybody's ratings for this game, as bought equipment does.
    Stats boost;
};

struct GameOptions {
    GameType type = GameType::Friend;
    /// A game that is level after twelve innings is a draw, or else is played again.
    bool allowDraw = true;
    /// Off for a game that nobody will watch: far cheaper, but it can be neither sent nor stored.
    bool watchable = true;
    /// Drawn from the world's chance when there is none.
    std::optional<std::uint64_t> seed;
};

/// A line of the box score's ticker.
struct OtherGame {
    std::string homeTeamName, homeBadgeCode, awayTeamName, awayBadgeCode;
    int homeScore = 0, awayScore = 0;
    FIELDS(homeTeamName, homeBadgeCode, awayTeamName, awayBadgeCode, homeScore, awayScore)
};

struct Game : BoxScore {
    GameType type = GameType::Friend;
    int homeId = 0, awayId = 0;
    OtherGame headline;
    /// What every viewer is sent; null unless the game is watchable.
    Json sheet;
    /// What `applyGame` gave, by team id, which only that team is sent.
    std::map<int, Json> takings;

    const SideScore& sideOf(int teamId) const { return side(teamId == homeId); }
    const SideScore& sideAgainst(int teamId) const { return side(teamId != homeId); }
    int opponentOf(int teamId) const { return teamId == homeId ? awayId : homeId; }
    /// 0 after a draw.
    int winnerId() const { return isDraw() ? 0 : home.runs > away.runs ? homeId : awayId; }
    bool isWonBy(int teamId) const { return winnerId() == teamId; }

    /// The other games of the round, by their `headline`.
    void setOtherGames(const std::vector<OtherGame>& others);
    /// A side's ladder points before the game, and what the game did to them.
    void setPoints(int teamId, int point, int delta);
};

/// Changes nothing in the saved game.
Game playGame(World& world, const Entry& home, const Entry& away, const GameOptions& options);

/// The rotation of a mode that keeps a line-up of its own: whose turn it is there, and the games of rest that each of
/// its starters still needs there, by player id (none for those who need no more).
struct ModeRotation {
    Lineup& lineup;
    std::map<int, int>& spStates;
};

/// What a game does to a team that played in it.
struct Aftermath {
    Reward reward;
    bool experience = true;
    /// Those who played tire and may be hurt, the others recover, and form changes.
    bool wear = true;
    /// The starter must rest, and the roster's rotation moves on to the next.
    bool rotation = false;
    /// The same for the mode's own rotation, which turns in place of the roster's.
    std::optional<ModeRotation> modeRotation;
    /// Off for a game that its owner did not ask for, such as a defence: no `Deed`s are published.
    bool deeds = true;
};

/// Call it once for each team that the game should count for. A computer-run team keeps its strength: it gains no
/// experience, and only its pitchers tire. The deeds are GAME, WIN, <TYPE>_GAME, <TYPE>_WIN (as in LEAGUE_WIN), RUN,
/// HIT, HOMERUN, STEAL, STRIKEOUT, SAVE, SHUTOUT and LEVEL_UP.
void applyGame(World& world, Game& game, Team& team, const Aftermath& aftermath = {});

/// Published by `applyGame`, after the deeds.
struct GamePlayed {
    Team& team;
    const Game& game;
    /// Who was hurt in it.
    const std::vector<int>& injuredIds;
    /// The client's CompleteAchv records, which the team is shown after the game.
    Json::Array& completeAchvs;
};

/// The "gameResult" for the team `viewerId`. One that did not play is a spectator: it gets no rewards or experience,
/// and watches from the side of the team `sideId`, or else from the home side. A person's team gets its "roster" as
/// it stands, after whatever the game has done to it.
Json gameResultJson(World& world, const Game& game, int viewerId, int sideId = 0);

/// Where games are kept, such as {"league", team.id}. It holds the latest `capacity`, so the save does not grow.
struct Shelf {
    std::string name;
    int ownerId = 0;
    int capacity = 1;
};

/// Keeps the game as it is now, so apply it first. Returns its id, which is never 0.
int storeGame(World& world, const Game& game, const Shelf& shelf);
void clearShelf(World& world, const Shelf& shelf);

/// As `gameResultJson`; null when the game is no longer kept.
Json storedResultJson(World& world, int gameId, int viewerId, int sideId = 0);
/// The same without rewards and experience, for a game that is watched again.
Json rerunResultJson(World& world, int gameId, int viewerId, int sideId = 0);

/// A "gameTip" for the loading screens.
const std::string& gameTip(World& world);

}  // namespace server
