#include <algorithm>
#include <type_traits>

#include <fmt/format.h>

#include "server/base/Upgrade.h"
#include "server/base/World.h"
#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/live/Tactics.h"
#include "server/pvp/Arenas.h"
#include "server/rules/Events.h"
#include "server/rules/Lineups.h"
#include "server/rules/Records.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"

// The challenge and the competition: games against other people's teams, each mode played with a roster kept for it
// alone, over seasons of a few days. While nobody else is about, a computer-run team stands in as the opponent.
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
    /// The computer-run teams that stand in for other people, from the weakest to the strongest (as overalls), and
    /// how often and how many of their games are played; a request catches up on as many rounds at most.
    int computerTeams = 0, weakest = 0, strongest = 0;
    int roundMinutes = 60, gamesPerRound = 0, roundsCaughtUp = 0;
    Reward winReward, seasonReward;
    /// The competition runs for `competitionHours` from `competitionStartHours` into each season; a team out of it
    /// has lost `dropLoseCnt` games.
    int competitionStartHours = 0, competitionHours = 0, dropLoseCnt = 0;
    Reward competitionReward;
    FIELDS(seasonDays, startPoint, winPoint, drawPoint, losePoint, matchSeconds, refreshPeriod, loadingReports,
           tacticSeconds, playSeconds, introSeconds, tickets, recentGames, computerTeams, weakest, strongest,
           roundMinutes, gamesPerRound, roundsCaughtUp, winReward, seasonReward, competitionStartHours,
           competitionHours, dropLoseCnt, competitionReward)
};

Time seasonLength(const PvpTuning& tuning) {
    return tuning.seasonDays * kDay;
}

int seasonOf(World& world) {
    return static_cast<int>(world.now / seasonLength(world.tuning<PvpTuning>()));
}

// The challenge ranks by points; the competition by wins and then by fewer losses, and not before a first game.
template <class Doc>
bool ranksAbove(const Doc& a, const Doc& b) {
    if constexpr (std::is_same_v<Doc, Competition>) {
        if (a.games() == 0 || b.games() == 0) return a.games() > 0 && b.games() == 0;
        return a.winCnt != b.winCnt ? a.winCnt > b.winCnt : a.loseCnt < b.loseCnt;
    } else {
        return a.point > b.point;
    }
}

template <class Doc>
PvpLine lineOf(World& world, const Doc& pvp, int viewerId) {
    const Team& team = teamOf(world, pvp.id);
    int rank = 1;
    for (const Doc* other : world.all<Doc>({"season", pvp.seasonNo})) {
        if (ranksAbove(*other, pvp)) ++rank;
    }
    if constexpr (std::is_same_v<Doc, Competition>) {
        if (pvp.games() == 0) rank = 0;
    }
    return {team.name, team.badgeCode, pvp.winCnt, pvp.drawCnt, pvp.loseCnt, pvp.point, rank, pvp.id == viewerId};
}

// A player who has left the team leaves the mode's line-up too, his place filled as the automatic line-up would and
// the rotation turning on as it did. So he does from a locked one: the lock holds the manager's choices, and he is no
// longer one of them.
void dropLeavers(World& world, const Team& team, Arena& arena) {
    if (arena.lineup) arena.lineup = lineupWithout(world, team, *arena.lineup);
}

// Nobody can change a locked rotation, so it never waits on a starter who must rest: the turn passes to the next one
// who is ready. One always is, as no two starters need the same rest.
void passToReadyStarter(Arena& arena) {
    Lineup& lineup = *arena.lineup;
    const int starters = static_cast<int>(lineup.spIds.size());
    for (int later = 0; later < starters; ++later) {
        const int turn = (lineup.nextSpNo + later) % starters;
        const auto rest = arena.spStates.find(lineup.spIds[turn]);
        if (rest == arena.spStates.end() || rest->second <= 0) {
            lineup.nextSpNo = turn;
            return;
        }
    }
}

void forgetPlayer(World& world, const PlayerRemoved& removed) {
    if (Pvp* pvp = world.find<Pvp>(removed.team.id)) dropLeavers(world, removed.team, *pvp);
    if (Competition* competition = world.find<Competition>(removed.team.id)) {
        dropLeavers(world, removed.team, *competition);
    }
}

EventWindow competitionWindow(World& world, int season) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    const Time start = season * seasonLength(tuning) + tuning.competitionStartHours * kHour;
    return {start, start + tuning.competitionHours * kHour};
}

// When games of the mode are played in a season: all of the challenge's, the competition's few hours.
template <class Doc>
EventWindow playingTime(World& world, int season) {
    if constexpr (std::is_same_v<Doc, Competition>) {
        return competitionWindow(world, season);
    } else {
        const Time length = seasonLength(world.tuning<PvpTuning>());
        return {season * length, (season + 1) * length};
    }
}

bool isDropped(World& world, const Competition& entry) {
    return entry.loseCnt >= world.tuning<PvpTuning>().dropLoseCnt;
}

// A team that may play no more games in this season of the mode.
template <class Doc>
bool isOut(World& world, const Doc& entry) {
    if constexpr (std::is_same_v<Doc, Competition>) {
        return isDropped(world, entry);
    } else {
        return false;
    }
}

template <class Doc>
void beginSeason(World& world, Doc& entry, int season) {
    entry.seasonNo = season;
    entry.point = world.tuning<PvpTuning>().startPoint;
    entry.winCnt = entry.drawCnt = entry.loseCnt = 0;
    entry.recentGames.clear();
    if constexpr (std::is_same_v<Doc, Competition>) entry.locked = false;
}

// A person's team keeps its final line, and the reward for it, until it comes again.
template <class Doc>
void endSeason(World& world, Doc& entry, int nextSeason) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    if (entry.seasonNo != 0 && entry.games() > 0) {
        entry.prevRecord = lineOf(world, entry, entry.id);
        entry.reward = std::is_same_v<Doc, Competition> ? tuning.competitionReward : tuning.seasonReward;
    }
    beginSeason(world, entry, nextSeason);
}

bool isInPool(const ArenaPool& pool, int teamId) {
    return std::find(pool.teamIds.begin(), pool.teamIds.end(), teamId) != pool.teamIds.end();
}

// A person's team plays with the mode's own line-up and rotation; a computer-run team with its roster's line-up, its
// starters taking turns by its games in the mode.
template <class Doc>
Squad squadOf(World& world, const Team& team, const Doc& entry) {
    if (!entry.lineup) {
        Lineup lineup = rosterOf(world, team).lineup;
        lineup.nextSpNo = entry.games() % static_cast<int>(lineup.spIds.size());
        return Squad(world, team, std::move(lineup));
    }
    Squad squad(world, team, *entry.lineup);
    squad.restingAs(entry.spStates);
    return squad;
}

// The players' totals of the team in the mode's season.
template <class Doc>
SeasonRecords& seasonStatsOf(World& world, int teamId, int seasonNo) {
    ArenaStats& stats = world.of<typename Doc::Totals>(teamId);
    if (stats.seasonNo != seasonNo) {
        stats.seasonNo = seasonNo;
        stats.players.clear();
    }
    return stats.players;
}

// What a game does to a team's line in the table.
template <class Doc>
void score(World& world, Doc& entry, int ownRuns, int otherRuns) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    const bool won = ownRuns > otherRuns, draw = ownRuns == otherRuns;
    entry.point = std::max(entry.point + (won ? tuning.winPoint : draw ? tuning.drawPoint : tuning.losePoint), 0);
    ++(won ? entry.winCnt : draw ? entry.drawCnt : entry.loseCnt);
}

// Two of the computer-run teams meet, with nobody watching.
template <class Doc>
void playBetween(World& world, Doc& home, Doc& away) {
    const Team &hosts = teamOf(world, home.id), &visitors = teamOf(world, away.id);
    const Squad homeSquad = squadOf(world, hosts, home), awaySquad = squadOf(world, visitors, away);
    const Game game = playGame(world, {homeSquad}, {awaySquad}, {.type = Doc::kType, .watchable = false});
    addLines(seasonStatsOf<Doc>(world, home.id, home.seasonNo), game.home);
    addLines(seasonStatsOf<Doc>(world, away.id, away.seasonNo), game.away);
    score(world, home, game.home.runs, game.away.runs);
    score(world, away, game.away.runs, game.home.runs);
}

// The rounds of the computer-run teams that were due by `until`, as many as may be caught up at once.
template <class Doc>
void playRounds(World& world, ArenaPool& pool, Time until) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    const EventWindow window = playingTime<Doc>(world, pool.seasonNo);
    pool.playedUntil = std::max(pool.playedUntil, window.start);
    const Time end = std::min(until, window.end);
    if (end <= pool.playedUntil) return;
    const Time round = tuning.roundMinutes * kMinute;
    const Time due = (end - pool.playedUntil) / round;
    for (Time played = std::max<Time>(due - tuning.roundsCaughtUp, 0); played < due; ++played) {
        std::vector<Doc*> field;
        for (const int id : pool.teamIds) {
            Doc& entry = world.of<Doc>(id);
            if (entry.seasonNo == pool.seasonNo && !isOut(world, entry)) field.push_back(&entry);
        }
        world.random.shuffle(field);
        const std::size_t games = std::min(field.size() / 2, static_cast<std::size_t>(tuning.gamesPerRound));
        for (std::size_t i = 0; i < games; ++i) playBetween(world, *field[2 * i], *field[2 * i + 1]);
    }
    pool.playedUntil += due * round;
}

// The mode's computer-run teams as of now. They are made on first use and stay; they play on through each season,
// which ends for everybody at once, so that the final table has them all.
template <class Doc>
ArenaPool& settlePool(World& world) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    ArenaPool& pool = world.of<typename Doc::Pool>();
    // A clock set back into the last season leaves this one running.
    const int season = seasonOf(world);
    if (pool.seasonNo < season) {
        if (pool.seasonNo != 0) {
            playRounds<Doc>(world, pool, playingTime<Doc>(world, pool.seasonNo).end);
            for (Doc* entry : world.all<Doc>({"season", pool.seasonNo})) {
                if (!isInPool(pool, entry->id)) endSeason(world, *entry, season);
            }
        }
        pool.seasonNo = season;
        pool.playedUntil = 0;
        for (const int id : pool.teamIds) beginSeason(world, world.of<Doc>(id), season);
    }
    for (int made = static_cast<int>(pool.teamIds.size()); made < tuning.computerTeams; ++made) {
        const int strength =
            tuning.weakest + (tuning.strongest - tuning.weakest) * made / std::max(tuning.computerTeams - 1, 1);
        const Team& team = makeComputerTeam(world, strength);
        pool.teamIds.push_back(team.id);
        beginSeason(world, world.of<Doc>(team.id), season);
    }
    playRounds<Doc>(world, pool, world.now);
    return pool;
}

// The team's games in the mode as of now: a new season closes the last one, and a first visit copies the main
// line-up.
template <class Doc>
Doc& arenaOf(World& world, Team& me) {
    const int season = settlePool<Doc>(world).seasonNo;
    Doc& pvp = world.of<Doc>(me.id);
    if (pvp.seasonNo != season) endSeason(world, pvp, season);
    if (!pvp.lineup) {
        pvp.lineup = rosterOf(world, me).lineup;
        pvp.autoLoaded = true;
    }
    if constexpr (std::is_same_v<Doc, Competition>) {
        if (pvp.locked) passToReadyStarter(pvp);
    }
    // A clock set back makes no wait of a bout longer than it is.
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    if (pvp.state == BoutState::Waiting) pvp.since = atMostAfter(pvp.since, world.now, 0);
    if (pvp.state == BoutState::Tactic) pvp.since = atMostAfter(pvp.since, world.now, tuning.tacticSeconds * kSecond);
    if (pvp.state == BoutState::Playing) pvp.since = atMostAfter(pvp.since, world.now, tuning.playSeconds * kSecond);
    return pvp;
}

// The nearest in points among a few of the computer-run teams still in the season, as the ladder matches, so that
// the same team does not come every time.
template <class Doc>
int findOpponent(World& world, const Doc& me) {
    const ArenaPool& pool = world.of<typename Doc::Pool>();
    std::vector<Doc*> field, everybody;
    for (const int id : pool.teamIds) {
        Doc& other = world.of<Doc>(id);
        everybody.push_back(&other);
        if (id != me.opponentId && other.seasonNo == me.seasonNo && !isOut(world, other)) field.push_back(&other);
    }
    // When every one is out, one of them still stands in, though the game no longer counts for it.
    if (field.empty()) field = everybody;
    require(!field.empty(), "NOT_MATCHED");
    std::stable_sort(field.begin(), field.end(), [&](const Doc* a, const Doc* b) {
        return std::abs(a->point - me.point) < std::abs(b->point - me.point);
    });
    field.resize(std::min<std::size_t>(field.size(), 3));
    return world.random.pick(field)->id;
}

template <class Doc>
Json modeInfoJson(World& world, Team& me, Doc& pvp) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    std::vector<Doc*> table = world.all<Doc>({"season", pvp.seasonNo});
    std::stable_sort(table.begin(), table.end(), [](const Doc* a, const Doc* b) { return ranksAbove(*a, *b); });
    Json::Array ranks;
    for (size_t i = 0; i < std::min<size_t>(table.size(), 10); ++i) {
        if (lineOf(world, *table[i], me.id).rank > 0) ranks.push_back(lineOf(world, *table[i], me.id));
    }

    const Squad squad = squadOf(world, me, pvp);
    const RatedPlayer& pitcher = squad.startingPitcher();
    const SeasonRecords& season = seasonStatsOf<Doc>(world, me.id, pvp.seasonNo);
    const auto pitching = season.find(pitcher.card.id);
    Json info{
        {"ranks", std::move(ranks)},
        {"record", lineOf(world, pvp, me.id)},
        {"pitcher", simplePlayerJson(world, pitcher)},
        {"pitcherRecord", recordJson(pitcher.card.id, pitching == season.end() ? PlayerRecord{} : pitching->second)},
        {"recentGames", pvp.recentGames},
        {"autoLoaded", std::exchange(pvp.autoLoaded, false)},
        {"useTicketCnt", tuning.tickets}};
    const char* lastRecord = "prevRecord";
    if constexpr (std::is_same_v<Doc, Competition>) {
        const EventWindow window = competitionWindow(world, pvp.seasonNo);
        const Date start(window.start);
        info.merge({{"competition", Json{{"startDate", window.start},
                                         {"endDate", window.end},
                                         {"dateStr", fmt::format("{}월 {}일 {}시부터 {}시간", start.month, start.day,
                                                                 start.hour, tuning.competitionHours)}}},
                    {"dropLoseCnt", tuning.dropLoseCnt},
                    {"dropped", isDropped(world, pvp)}});
        lastRecord = "rewardRecord";
    } else {
        info.set("endDate", (pvp.seasonNo + 1) * seasonLength(tuning));
    }
    if (const std::optional<Reward> reward = std::exchange(pvp.reward, std::nullopt)) {
        info.merge({{"reward", grant(world, me, *reward)}, {lastRecord, *pvp.prevRecord}});
    } else {
        info.set("reward", Json::object());
    }
    return info;
}

template <class Doc>
Json showInfo(World& world, Team& me, const Request&) {
    Doc& pvp = arenaOf<Doc>(world, me);
    Json info = modeInfoJson(world, me, pvp);
    return {{"team", teamJson(world, me)}, {"gameInfo", std::move(info)}};
}

template <class Doc>
Json rosterReply(World& world, Team& me, Doc& pvp) {
    Json roster =
        rosterJson(world, squadOf(world, me, pvp)).merge({{"autoLoaded", std::exchange(pvp.autoLoaded, false)}});
    if constexpr (std::is_same_v<Doc, Competition>) roster.set("lock", pvp.locked);
    return roster;
}

template <class Doc>
Json showRoster(World& world, Team& me, const Request&) {
    return rosterReply(world, me, arenaOf<Doc>(world, me));
}

template <class Doc>
Json loadRoster(World& world, Team& me, const Request&) {
    Doc& pvp = arenaOf<Doc>(world, me);
    require(pvp.state == BoutState::None || pvp.state == BoutState::Finished, "ALREADY_PLAYING_PVP");
    if constexpr (std::is_same_v<Doc, Competition>) require(!pvp.locked, "COMPETITION_ROSTER_LOCKED");
    // Whose turn it is belongs to the mode's rotation, not to the line-up copied.
    const int turn = pvp.lineup->nextSpNo;
    pvp.lineup = rosterOf(world, me).lineup;
    pvp.lineup->nextSpNo = turn;
    return rosterReply(world, me, pvp);
}

// An exchange made on the mode's own roster, under the same rules as the main one's.
template <class Doc>
Json modifyRoster(World& world, Team& me, const Request& request) {
    Doc& pvp = arenaOf<Doc>(world, me);
    require(pvp.state == BoutState::None || pvp.state == BoutState::Finished, "ALREADY_PLAYING_PVP");
    if constexpr (std::is_same_v<Doc, Competition>) require(!pvp.locked, "COMPETITION_ROSTER_LOCKED");
    pvp.lineup = readLineup(world, me, request, pvp.lineup.value_or(rosterOf(world, me).lineup));
    return rosterReply(world, me, pvp);
}

template <class Doc>
Squad rivalOf(World& world, const Doc& pvp) {
    const Team& rival = teamOf(world, pvp.opponentId);
    return squadOf(world, rival, world.of<Doc>(rival.id));
}

template <class Doc>
Json playingJson(World& world, Team& me, Doc& pvp) {
    const Squad mine = squadOf(world, me, pvp), theirs = rivalOf(world, pvp);
    return {{"state", "PLAYING"},
            {"team", teamJson(world, me)},
            {"gameInfo", gameInfoJson(Doc::kName, mine, theirs)},
            {"gameTip", gameTip(world)},
            {"delay", world.tuning<PvpTuning>().introSeconds}};
}

template <class Doc>
Json play(World& world, Team& me, const Request& request) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    Doc& pvp = arenaOf<Doc>(world, me);
    const bool giveUp = request.has("isLast") && request.flag("isLast");
    switch (pvp.state) {
        case BoutState::None:
        case BoutState::Finished: {
            if (giveUp) return {{"state", "TIMEOUT"}};
            const Squad squad = squadOf(world, me, pvp);
            require(squad.startingPitcher().own.spState == 0, "INVALID_STARTING_PITCHER");
            if constexpr (std::is_same_v<Doc, Competition>) {
                const EventWindow window = competitionWindow(world, pvp.seasonNo);
                require(world.now >= window.start && world.now < window.end, "NOT_COMPETITION_TIME");
                require(!isDropped(world, pvp), "DROPPED_COMPETITION");
                require(pvp.locked || (request.has("force") && request.flag("force")), "COMPETITION_ROSTER_UNLOCK");
                pvp.locked = true;
            }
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
    pvp.opponentId = findOpponent(world, pvp);
    pvp.state = BoutState::Loading;
    pvp.loadingReports = 0;
    return playingJson(world, me, pvp);
}

template <class Doc>
Json reportLoading(World& world, Team& me, const Request&) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    Doc& pvp = arenaOf<Doc>(world, me);
    require(pvp.state == BoutState::Loading || pvp.state == BoutState::Tactic, "INVALID_PVP_STATE");
    if (pvp.state == BoutState::Loading) {
        if (pvp.loadingReports++ < tuning.loadingReports) {
            return {{"state", "LOADING"}, {"refreshPeriod", tuning.refreshPeriod}};
        }
        const Squad mine = squadOf(world, me, pvp), theirs = rivalOf(world, pvp);
        pvp.myOffers = offerTactics(world, mine);
        pvp.theirOffers = offerTactics(world, theirs);
        pvp.state = BoutState::Tactic;
        pvp.since = world.now + tuning.tacticSeconds * kSecond;
    }
    const Squad mine = squadOf(world, me, pvp), theirs = rivalOf(world, pvp);
    return {{"state", "TACTIC"},
            {"tacticInfo", tacticInfoJson(world, Doc::kName, mine, theirs, keyPlayersOf(pvp.myOffers),
                                          keyPlayersOf(pvp.theirOffers), true, pvp.since)}};
}

// A guessed tactic has no effect. The computer guesses at random.
template <class Doc>
void playBout(World& world, Team& me, Doc& pvp, int myNo, int guessNo) {
    const PvpTuning& tuning = world.tuning<PvpTuning>();
    Team& rival = teamOf(world, pvp.opponentId);
    std::optional<KeyTactic> mine = chosenTactic(pvp.myOffers, myNo);
    const int theirNo = world.random.between(1, static_cast<int>(pvp.theirOffers.size()));
    std::optional<KeyTactic> theirs = chosenTactic(pvp.theirOffers, theirNo);
    if (theirs && guessNo == theirNo) theirs->canceled = true;
    if (mine && world.random.between(1, static_cast<int>(pvp.myOffers.size())) == myNo) mine->canceled = true;

    Doc& other = world.of<Doc>(rival.id);
    const Squad home = squadOf(world, me, pvp), away = squadOf(world, rival, other);
    SeasonRecords& homeSeason = seasonStatsOf<Doc>(world, me.id, pvp.seasonNo);
    SeasonRecords& awaySeason = seasonStatsOf<Doc>(world, rival.id, pvp.seasonNo);
    Game game = playGame(world, {.squad = home, .tactic = mine, .season = &homeSeason},
                         {.squad = away, .tactic = theirs, .season = &awaySeason}, {.type = Doc::kType});
    addLines(homeSeason, game.home);
    addLines(awaySeason, game.away);
    const bool won = game.isWonBy(me.id);
    applyGame(world, game, me,
              {.reward = won ? tuning.winReward : Reward{}, .modeRotation = ModeRotation{*pvp.lineup, pvp.spStates}});
    score(world, pvp, game.home.runs, game.away.runs);
    // The game counts for a computer-run team that is still in the season.
    if (isInPool(world.of<typename Doc::Pool>(), rival.id) && other.seasonNo == pvp.seasonNo && !isOut(world, other)) {
        score(world, other, game.away.runs, game.home.runs);
    }
    const Date today(world.now);
    pvp.recentGames.insert(pvp.recentGames.begin(), {fmt::format("{}.{:02}", today.month, today.day), rival.name,
                                                     rival.badgeCode, game.home.runs, game.away.runs,
                                                     won             ? "WIN"
                                                     : game.isDraw() ? "DRAW"
                                                                     : "LOSE"});
    if (static_cast<int>(pvp.recentGames.size()) > tuning.recentGames) pvp.recentGames.resize(tuning.recentGames);
    pvp.gameId = storeGame(world, game, {Doc::kKind, me.id});
    pvp.state = BoutState::Playing;
    pvp.since = world.now + tuning.playSeconds * kSecond;
}

template <class Doc>
Json resultReply(World& world, Team& me, Doc& pvp) {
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

template <class Doc>
Json chooseTactic(World& world, Team& me, const Request& request) {
    Doc& pvp = arenaOf<Doc>(world, me);
    require(pvp.state == BoutState::Tactic, "INVALID_PVP_STATE");
    if (world.now < pvp.since)
        playBout(world, me, pvp, request.integer("myTacticNo"), request.integer("otherTacticNo"));
    return resultReply(world, me, pvp);
}

template <class Doc>
Json showResult(World& world, Team& me, const Request&) {
    return resultReply(world, me, arenaOf<Doc>(world, me));
}

// Games saved while a player could leave the team without leaving these line-ups may still hold him.
void dropOldLeavers(World& world, const Upgrade& upgrade) {
    if (upgrade.version != 3) return;
    for (Pvp* pvp : world.all<Pvp>()) dropLeavers(world, teamOf(world, pvp->id), *pvp);
    for (Competition* competition : world.all<Competition>()) {
        dropLeavers(world, teamOf(world, competition->id), *competition);
    }
}

const Listen removal{forgetPlayer};
const Listen upgrade{dropOldLeavers};
const Routes routes{
    {GET, "/pvp", showInfo<Pvp>},
    {GET, "/pvp/roster", showRoster<Pvp>},
    {POST, "/pvp/roster/load", loadRoster<Pvp>},
    {POST, "/pvp/roster/modify", modifyRoster<Pvp>},
    {POST, "/pvp/play", play<Pvp>},
    {POST, "/pvp/loadingComplete", reportLoading<Pvp>},
    {POST, "/pvp/tactic", chooseTactic<Pvp>},
    {GET, "/pvp/result", showResult<Pvp>},
    {GET, "/competition", showInfo<Competition>},
    {GET, "/competition/roster", showRoster<Competition>},
    {POST, "/competition/roster/load", loadRoster<Competition>},
    {POST, "/competition/roster/modify", modifyRoster<Competition>},
    {POST, "/competition/play", play<Competition>},
    {POST, "/competition/loadingComplete", reportLoading<Competition>},
    {POST, "/competition/tactic", chooseTactic<Competition>},
    {GET, "/competition/result", showResult<Competition>},
};

}  // namespace

EventWindow nextCompetition(World& world) {
    const EventWindow current = competitionWindow(world, seasonOf(world));
    return world.now < current.end ? current : competitionWindow(world, seasonOf(world) + 1);
}

}  // namespace server
