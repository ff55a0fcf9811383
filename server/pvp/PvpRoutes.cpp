#include <algorithm>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/live/Tactics.h"
#include "server/rules/Records.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"

// The challenge: games against other people's teams, each played with a roster kept for it alone, over seasons of a
// few days with a table of points. While nobody else is about, a computer-run team stands in as the opponent.
namespace server {
namespace {

struct PvpTuning {
    static constexpr auto kFile = "pvp.json";
    int seasonDays = 7;
    int startPoint = 1000, winPoint = 0, drawPoint = 0, losePoint = 0;
    /// How long the search for an opponent takes, and how often the client asks meanwhile.
    int matchSeconds = 0, refreshPeriod = 1;
    /// How often the client reports its loading before the key players are offered.
    int loadingReports = 0;
    int tacticSeconds = 0, playSeconds = 0, introSeconds = 0;
    int tickets = 0;
    int recentGames = 5;
    int opponentStrength = 58;
    Reward winReward, seasonReward;
    FIELDS(seasonDays, startPoint, winPoint, drawPoint, losePoint, matchSeconds, refreshPeriod, loadingReports,
           tacticSeconds, playSeconds, introSeconds, tickets, recentGames, opponentStrength, winReward, seasonReward)
};

struct PvpLine {
    std::string teamName, badgeCode;
    int winCnt = 0, drawCnt = 0, loseCnt = 0, pvpPoint = 0, rank = 0;
    bool me = false;
    FIELDS(teamName, badgeCode, winCnt, drawCnt, loseCnt, pvpPoint, rank, me)
};

struct PvpRecentGame {
    std::string date, otherTeamName, otherBadgeCode;
    int homeScore = 0, awayScore = 0;
    std::string winStatus;
    FIELDS(date, otherTeamName, otherBadgeCode, homeScore, awayScore, winStatus)
};

enum class BoutState { None, Waiting, Loading, Tactic, Playing, Finished };
ENUM_NAMES(BoutState, "NONE", "WAIT", "LOADING", "TACTIC", "PLAYING", "FINISHED")

/// A team's challenge.
struct Pvp {
    static constexpr auto kKind = "pvp";
    int id = 0;
    int seasonNo = 0;
    int point = 0, winCnt = 0, drawCnt = 0, loseCnt = 0;
    std::vector<PvpRecentGame> recentGames;
    /// The last season's final line, with its reward until it has been shown.
    std::optional<PvpLine> prevRecord;
    std::optional<Reward> reward;
    /// The challenge's own line-up; none until the team first comes.
    std::optional<Lineup> lineup;
    bool autoLoaded = false;

    BoutState state = BoutState::None;
    Time since = 0;
    int opponentId = 0;
    int loadingReports = 0;
    std::vector<KeyTactic> myOffers, theirOffers;
    int gameId = 0;
    FIELDS(id, seasonNo, point, winCnt, drawCnt, loseCnt, recentGames, prevRecord, reward, lineup, autoLoaded, state,
           since, opponentId, loadingReports, myOffers, theirOffers, gameId)

    Keys keys() const { return {{"season", seasonNo}}; }
};

Time seasonLength(const PvpTuning& tuning) {
    return tuning.seasonDays * kDay;
}

int seasonOf(World& world) {
    return static_cast<int>(world.now / seasonLength(world.tuning<PvpTuning>()));
}

PvpLine lineOf(World& world, const Pvp& pvp, int viewerId) {
    const Team& team = teamOf(world, pvp.id);
    int rank = 1;
    for (const Pvp* other : world.all<Pvp>({"season", pvp.seasonNo})) {
        if (other->point > pvp.point) ++rank;
    }
    return {team.name, team.badgeCode, pvp.winCnt, pvp.drawCnt, pvp.loseCnt, pvp.point, rank, pvp.id == viewerId};
}

// The team's challenge as of now: a new season closes the last one, and a first visit copies the main line-up.
Pvp& pvpOf(World& world, Team& me) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    Pvp& pvp = world.of<Pvp>(me.id);
    const int season = seasonOf(world);
    if (pvp.seasonNo != season) {
        if (pvp.seasonNo != 0 && pvp.winCnt + pvp.drawCnt + pvp.loseCnt > 0) {
            pvp.prevRecord = lineOf(world, pvp, me.id);
            pvp.reward = tuning.seasonReward;
        }
        pvp.seasonNo = season;
        pvp.point = tuning.startPoint;
        pvp.winCnt = pvp.drawCnt = pvp.loseCnt = 0;
        pvp.recentGames.clear();
    }
    if (!pvp.lineup) {
        pvp.lineup = rosterOf(world, me).lineup;
        pvp.autoLoaded = true;
    }
    return pvp;
}

Squad squadOf(World& world, const Team& me, const Pvp& pvp) {
    return Squad(world, me, *pvp.lineup);
}

Json gameInfoJson(World& world, Team& me, Pvp& pvp) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    std::vector<Pvp*> table = world.all<Pvp>({"season", pvp.seasonNo});
    std::stable_sort(table.begin(), table.end(), [](const Pvp* a, const Pvp* b) { return a->point > b->point; });
    Json::Array ranks;
    for (size_t i = 0; i < std::min<size_t>(table.size(), 10); ++i) ranks.push_back(lineOf(world, *table[i], me.id));

    const Squad squad = squadOf(world, me, pvp);
    const RatedPlayer& pitcher = squad.startingPitcher();
    PlayerRecord pitching;
    Json info{{"ranks", std::move(ranks)},
              {"record", lineOf(world, pvp, me.id)},
              {"pitcher", simplePlayerJson(world, pitcher)},
              {"pitcherRecord", recordJson(pitcher.own.id, pitching)},
              {"recentGames", pvp.recentGames},
              {"autoLoaded", std::exchange(pvp.autoLoaded, false)},
              {"endDate", (pvp.seasonNo + 1) * seasonLength(tuning)},
              {"useTicketCnt", tuning.tickets}};
    if (const std::optional<Reward> reward = std::exchange(pvp.reward, std::nullopt)) {
        info.merge({{"reward", grant(world, me, *reward)}, {"prevRecord", *pvp.prevRecord}});
    } else {
        info.set("reward", Json::object());
    }
    return info;
}

Json showPvp(World& world, Team& me, const Request&) {
    Pvp& pvp = pvpOf(world, me);
    Json info = gameInfoJson(world, me, pvp);
    return {{"team", teamJson(world, me)}, {"gameInfo", std::move(info)}};
}

Json rosterReply(World& world, Team& me, Pvp& pvp) {
    return rosterJson(world, squadOf(world, me, pvp)).merge({{"autoLoaded", std::exchange(pvp.autoLoaded, false)}});
}

Json showRoster(World& world, Team& me, const Request&) {
    return rosterReply(world, me, pvpOf(world, me));
}

Json loadRoster(World& world, Team& me, const Request&) {
    Pvp& pvp = pvpOf(world, me);
    require(pvp.state == BoutState::None || pvp.state == BoutState::Finished, "ALREADY_PLAYING_PVP");
    pvp.lineup = rosterOf(world, me).lineup;
    return rosterReply(world, me, pvp);
}

Team& opponentFor(World& world) {
    return makeComputerTeam(world, world.tuning<PvpTuning>().opponentStrength);
}

Json playingJson(World& world, Team& me, Pvp& pvp) {
    const Squad mine = squadOf(world, me, pvp), theirs(world, teamOf(world, pvp.opponentId));
    return {{"state", "PLAYING"},
            {"team", teamJson(world, me)},
            {"gameInfo", gameInfoJson("PVP", mine, theirs)},
            {"gameTip", gameTip(world)},
            {"delay", world.tuning<PvpTuning>().introSeconds}};
}

Json play(World& world, Team& me, const Request& request) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    Pvp& pvp = pvpOf(world, me);
    const bool giveUp = request.has("isLast") && request.flag("isLast");
    switch (pvp.state) {
        case BoutState::None:
        case BoutState::Finished: {
            if (giveUp) return {{"state", "TIMEOUT"}};
            const Squad squad = squadOf(world, me, pvp);
            require(squad.startingPitcher().own.spState == 0, "INVALID_STARTING_PITCHER");
            spendTickets(world, me, tuning.tickets);
            pvp.state = BoutState::Waiting;
            pvp.since = world.now;
            break;
        }
        case BoutState::Waiting:
            if (giveUp) {
                pvp.state = BoutState::None;
                ticketsOf(world, me).value += tuning.tickets;
                return {{"state", "TIMEOUT"}};
            }
            break;
        default: return playingJson(world, me, pvp);
    }
    if (world.now - pvp.since < tuning.matchSeconds * kSecond) {
        return {{"state", "WAIT"}, {"startTime", pvp.since}, {"refreshPeriod", tuning.refreshPeriod}};
    }
    pvp.opponentId = opponentFor(world).id;
    pvp.state = BoutState::Loading;
    pvp.loadingReports = 0;
    return playingJson(world, me, pvp);
}

Json reportLoading(World& world, Team& me, const Request&) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    Pvp& pvp = pvpOf(world, me);
    require(pvp.state == BoutState::Loading || pvp.state == BoutState::Tactic, "INVALID_PVP_STATE");
    if (pvp.state == BoutState::Loading) {
        if (pvp.loadingReports++ < tuning.loadingReports) {
            return {{"state", "LOADING"}, {"refreshPeriod", tuning.refreshPeriod}};
        }
        const Squad mine = squadOf(world, me, pvp), theirs(world, teamOf(world, pvp.opponentId));
        pvp.myOffers = offerTactics(world, mine);
        pvp.theirOffers = offerTactics(world, theirs);
        pvp.state = BoutState::Tactic;
        pvp.since = world.now + tuning.tacticSeconds * kSecond;
    }
    const Squad mine = squadOf(world, me, pvp), theirs(world, teamOf(world, pvp.opponentId));
    return {{"state", "TACTIC"},
            {"tacticInfo", tacticInfoJson(world, "PVP", mine, theirs, keyPlayersOf(pvp.myOffers),
                                          keyPlayersOf(pvp.theirOffers), true, pvp.since)}};
}

// A guessed tactic has no effect. The computer guesses at random.
void playBout(World& world, Team& me, Pvp& pvp, int myNo, int guessNo) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    Team& rival = teamOf(world, pvp.opponentId);
    std::optional<KeyTactic> mine = chosenTactic(pvp.myOffers, myNo);
    const int theirNo = world.random.between(1, static_cast<int>(pvp.theirOffers.size()));
    std::optional<KeyTactic> theirs = chosenTactic(pvp.theirOffers, theirNo);
    if (theirs && guessNo == theirNo) theirs->canceled = true;
    if (mine && world.random.between(1, static_cast<int>(pvp.myOffers.size())) == myNo) mine->canceled = true;

    const Squad home = squadOf(world, me, pvp), away(world, rival);
    Game game =
        playGame(world, {.squad = home, .tactic = mine}, {.squad = away, .tactic = theirs}, {.type = GameType::Pvp});
    const bool won = game.isWonBy(me.id);
    applyGame(world, game, me, {.reward = won ? tuning.winReward : Reward{}});
    const int point = won ? tuning.winPoint : game.isDraw() ? tuning.drawPoint : tuning.losePoint;
    pvp.point = std::max(pvp.point + point, 0);
    ++(won ? pvp.winCnt : game.isDraw() ? pvp.drawCnt : pvp.loseCnt);
    const Date today(world.now);
    pvp.recentGames.insert(pvp.recentGames.begin(), {fmt::format("{}.{:02}", today.month, today.day), rival.name,
                                                     rival.badgeCode, game.home.runs, game.away.runs,
                                                     won             ? "WIN"
                                                     : game.isDraw() ? "DRAW"
                                                                     : "LOSE"});
    if (static_cast<int>(pvp.recentGames.size()) > tuning.recentGames) pvp.recentGames.resize(tuning.recentGames);
    pvp.gameId = storeGame(world, game, {"pvp", me.id});
    pvp.state = BoutState::Playing;
    pvp.since = world.now + tuning.playSeconds * kSecond;
}

Json resultReply(World& world, Team& me, Pvp& pvp) {
    if (pvp.state == BoutState::Tactic && world.now >= pvp.since) playBout(world, me, pvp, 0, 0);
    require(pvp.state == BoutState::Playing || pvp.state == BoutState::Tactic, "INVALID_PVP_STATE");
    if (pvp.state == BoutState::Tactic || world.now < pvp.since) {
        return {{"state", "PLAYING"}, {"refreshPeriod", world.tuning<PvpTuning>().refreshPeriod}};
    }
    pvp.state = BoutState::Finished;
    return {{"state", "FINISHED"},
            {"team", teamJson(world, me)},
            {"gameResult", storedResultJson(world, pvp.gameId, me.id)}};
}

Json chooseTactic(World& world, Team& me, const Request& request) {
    Pvp& pvp = pvpOf(world, me);
    require(pvp.state == BoutState::Tactic, "INVALID_PVP_STATE");
    if (world.now < pvp.since)
        playBout(world, me, pvp, request.integer("myTacticNo"), request.integer("otherTacticNo"));
    return resultReply(world, me, pvp);
}

Json showResult(World& world, Team& me, const Request&) {
    return resultReply(world, me, pvpOf(world, me));
}

const Routes routes{
    {GET, "/pvp", showPvp},
    {GET, "/pvp/roster", showRoster},
    {POST, "/pvp/roster/load", loadRoster},
    {POST, "/pvp/play", play},
    {POST, "/pvp/loadingComplete", reportLoading},
    {POST, "/pvp/tactic", chooseTactic},
    {GET, "/pvp/result", showResult},
};

}  // namespace
}  // namespace server
