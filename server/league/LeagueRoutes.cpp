/*
 * Answers the client's league requests and adds league details to the main page, the roster and
 * the team page. Requests other than collecting the reward pass through currentSeason, which
 * begins a season where there is none and holds the client off until the season or game is ready.
 * To show the league, leagueReply turns the season's state into one status: an unseen result
 * first, then feeds that are due, then the stage. Sending a result, feeds or the end of a round
 * clears its mark, so even a GET changes state.
 */
#include <algorithm>
#include <utility>

#include "server/http/NotYet.h"
#include "server/http/Routes.h"
#include "server/league/Leaders.h"
#include "server/league/LeagueEvents.h"
#include "server/league/LeagueTuning.h"
#include "server/league/LeagueWire.h"
#include "server/live/Games.h"
#include "server/main/Review.h"
#include "server/rules/Events.h"
#include "server/rules/Lineups.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "server/team/Achievements.h"

namespace server {
namespace {

constexpr char kInvalidStatus[] = "INVALID_LEAGUE_STATUS";
constexpr int kCheckDelaySeconds = 1;

Json gameWaitJson(World& world, const Season& season) {
    return {{"checkDelay", kCheckDelaySeconds}, {"gameInfo", season.unseen->gameInfo}, {"gameTip", gameTip(world)}};
}

// The team's season, begun if there is none. While it is being made or a game is on, the client is told to wait.
Season& currentSeason(World& world, Team& me) {
    Season& season = world.of<Season>(me.id);
    if (season.stage == SeasonStage::None) createSeason(world, me, season);
    if (world.now >= season.readyAt) return season;
    // Both waits share readyAt, and unseen tells them apart: if it is set a game is being played,
    // otherwise the season is still being made. The code relies on answerNotYet not returning,
    // since there is no season to hand back after it.
    if (season.unseen) answerNotYet(world, "ALREADY_PLAYING_LEAGUE", gameWaitJson(world, season));
    answerNotYet(world, "ALREADY_CREATING_LEAGUE",
                 createInfoJson(world, me, season).set("checkDelay", kCheckDelaySeconds));
}

Json withLeague(World& world, const Season& season, std::string_view status, Json reply) {
    reply.set("league", leagueJson(world, season, status));
    return reply;
}

Json nextGameReply(World& world, Team& me, Season& season) {
    // The exchange stands before the && so that the mark is cleared outside the regular season
    // too; otherwise one left by the last regular round would stay set. The first reply after a
    // round is ROUND_END, the next READY.
    const bool moved = std::exchange(season.roundEnded, false) && season.isRegular();
    const std::vector<Standing> table = season.table();
    int feedCnt = 0;
    publish(world, LeagueFeedCount{me, feedCnt});
    Json reply{{"teams", leagueTeamsJson(world, season, table, moved ? season.tableBeforeLastRound() : table)},
               {"mainInfo", nextGameJson(world, season)},
               {"feedCnt", feedCnt}};
    if (standingOf(table, me.id).winCnt >= world.tuning<LeagueTuning>().reviewAfterWins)
        inviteToReview(world, me, reply);
    return withLeague(world, season, moved ? "ROUND_END" : "READY", std::move(reply));
}

Json stageJson(World& world, Team& me, const Season& season) {
    switch (season.stage) {
        using enum SeasonStage;
        case Created:
            return createInfoJson(world, me, season)
                .merge({{"teams", leagueTeamsJson(world, season)}, {"roster", rosterJson(world, me)}});
        case TitleHolder:
            return {{"award", Leaders(world, season).awardJson()},
                    {"completeAchvs", completeAchievements(world, me)},
                    {"team", teamJson(world, me)}};
        case Champion:
            return {{"team", teamJson(world, teamOf(world, season.championId()))},
                    {"mvp", Leaders(world, season).championMvpJson()},
                    {"completeAchvs", completeAchievements(world, me)}};
        // The braces keep outcome in its own scope, since C++ forbids a jump to default past its
        // initialisation. The outcome is only shown here; collectReward works it out afresh and
        // grants it.
        case Result: {
            const SeasonOutcome outcome = outcomeOf(world, season);
            return teamAndRosterJson(world, me,
                                     {{"nextGrade", gradeJson(world, outcome.nextGrade)},
                                      {"rewards", outcome.prizes},
                                      {"teams", leagueTeamsJson(world, season, season.finalTable(), season.table())}});
        }
        default: return {{"teams", leagueTeamsJson(world, season, true)}, {"games", seriesJson(season)}};
    }
}

// DONE and FEED are each sent once: the client comes back from them by simply asking again.
Json leagueReply(World& world, Team& me, Season& season) {
    // While a result is unseen the other marks wait: after the last game of a round the client may
    // get DONE, then FEED, then ROUND_END from three requests.
    if (const std::optional<UnseenGame> game = std::exchange(season.unseen, std::nullopt)) {
        return withLeague(
            world, season, "DONE",
            {{"team", teamJson(world, me)}, {"gameResult", storedResultJson(world, game->gameId, me.id)}});
    }
    // The mark is cleared even if no listener supplies feeds, in which case the stage is answered
    // at once.
    if (std::exchange(season.feedsDue, false)) {
        Json feeds;
        publish(world, LeagueFeedsDue{me, feeds});
        if (!feeds.isNull())
            return withLeague(world, season, "FEED", {{"feeds", feeds}, {"roster", rosterJson(world, me)}});
    }
    if (season.stage == SeasonStage::Ready) return nextGameReply(world, me, season);
    return withLeague(world, season, nameOf(season.stage), stageJson(world, me, season));
}

Json showLeague(World& world, Team& me, const Request&) {
    return leagueReply(world, me, currentSeason(world, me));
}

Json proceedLeague(World& world, Team& me, const Request&) {
    Season& season = currentSeason(world, me);
    // With a result still unseen the season stays where it is and the request only delivers DONE;
    // the next one moves it on.
    if (!season.unseen) proceed(world, me, season);
    return leagueReply(world, me, season);
}

Json playLeague(World& world, Team& me, const Request& request) {
    Season& season = currentSeason(world, me);
    // currentSeason turns the client away only until readyAt. This catches a game that is over but
    // whose result has not been fetched, so that the next game cannot replace it.
    if (season.unseen) answerNotYet(world, "ALREADY_PLAYING_LEAGUE", gameWaitJson(world, season));
    // Not a league reply: the "team" of most of those would tell the client that a game has begun.
    require(season.stage == SeasonStage::Ready, kInvalidStatus);
    requireRosterWithinLimit(world, me);
    spendEnergy(world, me, world.tuning<LeagueTuning>().energyPerGame);
    requireFitLineup(world, me, request.flag("playForce"));

    // The team as it is before the game, whose takings are a surprise until it has been watched.
    Json team = teamJson(world, me);
    // Must come before gameWaitJson, which reads the unseen game that this call leaves in the
    // season.
    playNextGame(world, me, season);
    return gameWaitJson(world, season).set("team", std::move(team));
}

// Both giveUp and the schedule's giveupEnabled ask this, so what the client is offered matches
// what is accepted.
bool canGiveUp(const Season& season) {
    return season.stage == SeasonStage::Ready && season.isRegular() && season.roundsPlayed > 0;
}

Json giveUp(World& world, Team& me, const Request& request) {
    Season& season = currentSeason(world, me);
    require(canGiveUp(season), kInvalidStatus);
    pay(world, me, {.ap = world.tuning<LeagueTuning>().grade(season.grade).giveupAp});
    abandonSeason(world, season);
    return showLeague(world, me, request);
}

Json collectReward(World& world, Team& me, const Request& request) {
    // Read directly rather than through currentSeason, so that collecting never begins a season;
    // in any stage but Result the request is refused.
    Season& season = world.of<Season>(me.id);
    require(season.stage == SeasonStage::Result, kInvalidStatus);
    const SeasonOutcome outcome = outcomeOf(world, season);
    const Receipt receipt = grant(world, me, outcome.reward, request);
    // The outcome is derived from the season, so it is worked out before closing. The achievements
    // are read afterwards, so that those earned by closing can be included.
    closeSeason(world, me, season, outcome);
    return teamAndRosterJson(world, me, {{"reward", receipt}, {"completeAchvs", completeAchievements(world, me)}});
}

Json scheduleJson(World& world, const Season& season, int teamId) {
    std::vector<Fixture> games = season.games;
    std::erase_if(games, [&](const Fixture& game) { return !game.involves(teamId); });
    // A team without fixtures is taken as not being in this league.
    require(!games.empty(), "NOT_EXIST_TEAM");
    return withLeague(world, season, nameOf(season.stage),
                      {{"teams", leagueTeamsJson(world, season)}, {"games", games}});
}

Json showSchedule(World& world, Team& me, const Request&) {
    const Season& season = currentSeason(world, me);
    Json reply = scheduleJson(world, season, me.id);
    if (!season.isRegular())
        reply.merge({{"teams", leagueTeamsJson(world, season, true)}, {"games", seriesJson(season)}});
    return reply.merge({{"giveupEnabled", canGiveUp(season)}, {"giveupItem", giveupItemJson(world, season)}});
}

Json showTeamSchedule(World& world, Team& me, const Request& request) {
    return scheduleJson(world, currentSeason(world, me), request.integer("teamId"));
}

Json showTeam(World& world, Team& me, const Request& request) {
    const std::vector<int>& teamIds = currentSeason(world, me).teamIds;
    // Here "no" is a position in teamIds counted from 1, not a team's id as in the schedule route:
    // 1 picks teamIds[0].
    Team& team = teamOf(world, teamIds[request.integer("no", 1, static_cast<int>(teamIds.size())) - 1]);
    return {{"info", teamDetailJson(world, me, team)}, {"roster", rosterJson(world, team)}};
}

Json showRanks(World& world, Team& me, const Request&) {
    return {{"records", Leaders(world, currentSeason(world, me)).boardsJson()}};
}

void addLeagueInfo(World& world, const MainSummary& summary) {
    // Looking with find begins no season: a team without one simply gets no leagueInfo on its main
    // page.
    const Season* season = world.find<Season>(summary.team.id);
    if (!season || season->stage == SeasonStage::None) return;
    // Once there is a champion the final table gives the rank; until then championId() is 0 and
    // the running table does.
    const Standing own = standingOf(season->championId() != 0 ? season->finalTable() : season->table(), season->id);
    summary.info.set("leagueInfo", MainLeagueInfo{season->grade, gradeName(world, season->grade), season->roundsPlayed,
                                                  season->rounds(), own.rank, own.winCnt, own.drawCnt, own.loseCnt});
}

void addLeagueRecords(World& world, const RosterReply& reply) {
    const SeasonStats* stats = world.find<SeasonStats>(reply.team.id);
    if (!stats) return;
    reply.roster.set("leagueRecords", recordsJson(stats->regular));
}

void addChampionships(World& world, const TeamDetailReply& reply) {
    const Career* career = world.find<Career>(reply.team.id);
    if (!career) return;
    reply.detail.merge({{"contChampCnt", career->contChampCnt}, {"maxContChampCnt", career->maxContChampCnt}});
}

const Listen summary{addLeagueInfo};
const Listen records{addLeagueRecords};
const Listen detail{addChampionships};

// The @new and @current routes share showLeague, since currentSeason begins a season whenever
// there is none. The names in braces must match those that the handlers read from the request.
const Routes routes{
    {GET, "/leagues/@current", showLeague},
    {POST, "/leagues/@new", showLeague},
    {POST, "/leagues/@current/proceed", proceedLeague},
    {POST, "/leagues/@current/play", playLeague},
    {POST, "/leagues/@current/giveup", giveUp},
    {POST, "/leagues/@current/reward", collectReward},
    {GET, "/leagues/@current/schedule", showSchedule},
    {GET, "/leagues/@current/ranks", showRanks},
    {GET, "/leagues/@current/teams/{no}", showTeam},
    {GET, "/leagues/@current/teams/{teamId}/schedule", showTeamSchedule},
};

}  // namespace
}  // namespace server
