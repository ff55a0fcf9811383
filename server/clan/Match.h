#pragma once

#include "server/base/Fields.h"
#include "server/base/Time.h"
#include "server/live/Tactics.h"

// The clan match: a member team of the user's clan meets a team of another clan in each round, one game a round, and
// the user chooses which own team plays next. The match is the user's team's, kept under its id.
namespace server {

class World;
struct Clan;
struct Team;

struct ClanMatchTuning {
    static constexpr auto kFile = "clanMatch.json";
    /// The teams each clan lines up, at most; a clan with fewer than `minTeams` members cannot play.
    int teamsPerMatch = 0, minTeams = 0;
    int matchesPerDay = 0, ticketsPerMatch = 0;
    /// How long the search for an opponent and a game take, and how long the key player may be chosen.
    int matchSeconds = 0, playSeconds = 0, tacticSeconds = 0;
    int winAp = 0, loseAp = 0;
    /// Season points for the clan that wins the match.
    int bonusPoint = 0;
    FIELDS(teamsPerMatch, minTeams, matchesPerDay, ticketsPerMatch, matchSeconds, playSeconds, tacticSeconds, winAp,
           loseAp, bonusPoint)
};

/// Where the user's match stands. `Watched` follows a game whose result has been sent, and `Over` the last one once
/// the box score has moved on: the result screen is shown until the match is closed.
enum class ClanMatchPhase { None, Matching, Ready, KeyPlayer, Playing, Watched, Over };
ENUM_NAMES(ClanMatchPhase, "NONE", "MATCHING", "READY", "KEY_PLAYER", "PLAYING", "WATCHED", "OVER")

/// A team lined up, with its last game.
struct ClanMatchEntry {
    int teamId = 0;
    int overall = 0;
    int spId = 0;
    bool played = false;
    int homeScore = 0, awayScore = 0;
    /// "WIN", "DRAW" or "LOSE", from the team's side.
    std::string winStatus;
    /// The team that it last played; 0 before that.
    int otherTeamId = 0;
    /// It has played its last game: the first generation plays each team once, the second lets a winner play on.
    bool finished = false;
    FIELDS(teamId, overall, spId, played, homeScore, awayScore, winStatus, otherTeamId, finished)
};

struct ClanMatchGame {
    int homeTeamId = 0, awayTeamId = 0;
    int homeScore = 0, awayScore = 0;
    FIELDS(homeTeamId, awayTeamId, homeScore, awayScore)
};

struct ClanMatch {
    static constexpr auto kKind = "clanMatch";

    int id = 0;
    ClanMatchPhase phase = ClanMatchPhase::None;
    Time phaseUntil = 0;
    /// The layout generation it was started in, which it keeps.
    int version = 2;
    int seasonNo = 0;
    int clanId = 0, otherClanId = 0;
    /// The clan's season points when the match began.
    int startPoint = 0;
    std::vector<ClanMatchEntry> mine, theirs;
    std::vector<ClanMatchGame> games;
    /// The teams of the game being prepared or played.
    int homeTeamId = 0, awayTeamId = 0;
    std::vector<KeyTactic> offers;
    int gameId = 0;
    int pointDelta = 0, bonusPoint = 0;
    /// Matches begun on the day `day`, a day number.
    int day = 0, matchesToday = 0;
    /// The achievements that the user's last game completed, for the board or the result that comes after it.
    std::vector<Json> completeAchvs;
    FIELDS(id, phase, phaseUntil, version, seasonNo, clanId, otherClanId, startPoint, mine, theirs, games, homeTeamId,
           awayTeamId, offers, gameId, pointDelta, bonusPoint, day, matchesToday, completeAchvs)

    bool isRunning() const { return phase != ClanMatchPhase::None; }
    /// One side has nobody left to play.
    bool isDecided() const;
};

const ClanMatchTuning& clanMatchTuning(World& world);

/// The team's match, with whatever time has made due: a match of a season that has ended, or of a clan that the team
/// has left, is given up.
ClanMatch& settleClanMatch(World& world, Team& me);

/// A clan of the computer or of people to play against, the nearest in points; null when there is none.
Clan* findOpponentClan(World& world, const Clan& mine);

}  // namespace server
