/*
 * Runs a league season from the drawing of its fixtures to its prizes and its place in the team's
 * history. createSeason fills the Season, proceed moves it through the stages that wait for an OK,
 * and playNextGame plays the player's game once the stage is Ready. Regular and post-season games
 * both go through play, which records the result, the statistics and the aftermath. After the last
 * round the season passes to a ladder of series, where each winner challenges the next host.
 * outcomeOf then works out the rewards without changing the season, and closeSeason or
 * abandonSeason archives and empties it.
 */
#include "server/league/Season.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/league/Leaders.h"
#include "server/league/LeagueEvents.h"
#include "server/league/LeagueTuning.h"
#include "server/live/Games.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/TeamMaker.h"

namespace server {
namespace {

constexpr std::size_t kPastSeasonsKept = 5;

// Rounds down for positive amounts: percent(55, 10) is 5. The product is formed first, so that
// small shares are not lost to the division.
int percent(int amount, int share) {
    return amount * share / 100;
}

// Takes const and mutable lists alike, and returns a reference into the list, so play can write
// the result straight into the fixture. A ready game of the team must exist, because the result of
// the search is dereferenced unchecked. The list's order decides which game is next.
template <class Fixtures>
auto& nextOf(Fixtures& games, int teamId) {
    return *std::find_if(games.begin(), games.end(), [&](const Fixture& game) {
        return game.status == FixtureStatus::Ready && game.involves(teamId);
    });
}

// The teams of a table are told apart by their badges.
void wearUnusedBadge(World& world, Team& team, std::set<std::string>& worn) {
    while (!worn.insert(team.badgeCode).second) team.badgeCode = world.random.pick(world.tuning<Badges>().badges).code;
    addBadge(world, team, team.badgeCode);
}

// Makes the grade's computer teams on the first visit and returns the same ones later. The loop
// starts from the number already there, so an incomplete list is only topped up.
const std::vector<int>& rivalsOf(World& world, const Team& me) {
    const LeagueTuning& tuning = world.tuning<LeagueTuning>();
    const LeagueGrade& grade = tuning.grade(me.grade);
    std::vector<int>& rivals = world.of<Career>(me.id).rivals[me.grade];
    std::set<std::string> worn{me.badgeCode};
    const int wanted = tuning.teams - 1;
    for (int made = static_cast<int>(rivals.size()); made < wanted; ++made) {
        // From 40 to 80 with nine rivals, the first gets 40, the fifth 40 + 40 * 4 / 8 = 60 and
        // the last 80. It takes at least two rivals, or the divisor is zero.
        const int strength = grade.weakest + (grade.strongest - grade.weakest) * made / (wanted - 1);
        Team& rival = makeComputerTeam(world, strength, me.grade);
        wearUnusedBadge(world, rival, worn);
        rivals.push_back(rival.id);
    }
    return rivals;
}

void rest(Roster& roster) {
    roster.lineup.nextSpNo = 0;
    for (Player& player : roster.players) player.tiredness = player.spState = player.injuryState = 0;
}

int earningsOf(World& world, const Season& season, const Game& game) {
    const LeagueTuning& tuning = world.tuning<LeagueTuning>();
    const int winAp = tuning.grade(season.grade).winAp;
    if (game.isWonBy(season.id)) return winAp;
    // A draw can only come from the regular season, since play forbids it in a series.
    return percent(winAp, game.isDraw() ? tuning.drawPercent : tuning.losePercent);
}

// Plays one fixture, whether or not the player takes part. Only his own game is kept as unseen,
// asks for a tactic, is watchable and earns AP and deeds, but both teams of any game collect
// statistics and wear.
Game play(World& world, Season& season, Fixture& fixture) {
    const bool mine = fixture.involves(season.id);
    const auto recordsOf = [&](const Team& team) {
        SeasonStats& stats = world.of<SeasonStats>(team.id);
        return season.isRegular() ? &stats.regular : &stats.postSeason;
    };
    Team& home = teamOf(world, fixture.homeTeamId);
    Team& away = teamOf(world, fixture.awayTeamId);
    const Squad hosts(world, home), visitors(world, away);
    // Taken before the game, so the record shows both squads as they went into it. The game's id
    // is added by playNextGame, once the game has been stored.
    if (mine) season.unseen = UnseenGame{.gameInfo = gameInfoJson(nameOf(GameType::League), hosts, visitors)};

    std::optional<KeyTactic> tactic;
    // Nothing else here sets the tactic, so without an answer to this event the player's side
    // plays with none.
    if (mine) publish(world, LeagueTacticDue{teamOf(world, season.id), tactic});
    const bool hostsMine = home.id == season.id;
    Game game =
        playGame(world, {.squad = hosts, .tactic = hostsMine ? tactic : std::nullopt, .season = recordsOf(home)},
                 {.squad = visitors, .tactic = hostsMine ? std::nullopt : tactic, .season = recordsOf(away)},
                 {.type = GameType::League, .allowDraw = season.isRegular(), .watchable = mine});
    fixture.finish(game.home.runs, game.away.runs);
    for (Team* team : {&home, &away}) {
        const bool own = team->id == season.id;
        addLines(*recordsOf(*team), game.sideOf(team->id));
        // Called once for each team, as applyGame settles one side at a time and refuses to settle
        // it twice.
        applyGame(world, game, *team,
                  {.reward = {.ap = own ? earningsOf(world, season, game) : 0}, .rotation = true, .deeds = own});
    }
    return game;
}

Game playRound(World& world, Team& me, Season& season) {
    Game game = play(world, season, nextOf(season.games, me.id));
    // Must come before the loop: rounds are numbered from 1, so the new count is also the number
    // of the round being played. The player's own game is finished by now and is passed over.
    ++season.roundsPlayed;
    std::vector<OtherGame> others;
    for (Fixture& other : season.games) {
        if (other.roundNo == season.roundsPlayed && !other.isFinished())
            others.push_back(play(world, season, other).headline);
    }
    game.setOtherGames(others);

    // The titles are counted only here, when the other games of the last round have been added to
    // the statistics as well.
    if (season.roundsPlayed == season.rounds()) {
        season.stage = SeasonStage::TitleHolder;
        season.titleCnt = Leaders(world, season).countTitles(me.id);
        if (season.titleCnt > 0) publish(world, Deed{me, "LEAGUE_TITLE", season.titleCnt});
    }
    return game;
}

// Fills the side of each game that the host does not hold. In game 1 the host is at home and the
// challenger becomes the visitor; in game 2 it is the other way round.
void setChallenger(Series& series, int teamId) {
    series.challengerId = teamId;
    for (Fixture& game : series.games) (game.homeTeamId == series.hostId ? game.awayTeamId : game.homeTeamId) = teamId;
}

void drawUpPostSeason(World& world, Season& season) {
    const std::vector<Standing> table = season.table();
    int hostRank = Season::kSeeds;
    for (const int length : world.tuning<LeagueTuning>().seriesGames) {
        // hostRank falls from 4 to 3 before it is used, so the third of the table hosts the first
        // series, the second the next and the first the last one. The fourth has no series to host
        // and challenges in the first.
        Series& series = season.series.emplace_back(Series{.hostId = table[--hostRank - 1].teamId});
        for (int no = 1; no <= length; ++no) {
            Fixture& game = series.games.emplace_back(Fixture{.roundNo = no});
            (no % 2 != 0 ? game.homeTeamId : game.awayTeamId) = series.hostId;
        }
    }
    setChallenger(season.series.front(), table[Season::kSeeds - 1].teamId);
    season.stage = SeasonStage::PostSeason;
}

void decideSeries(Season& season, int winnerId) {
    // Read before the winner is set, because seriesIndex() passes over decided series and would
    // then point to the next one.
    const std::size_t index = season.seriesIndex();
    Series& series = season.series[index];
    series.winnerId = winnerId;
    for (Fixture& game : series.games) {
        if (!game.isFinished()) game.status = FixtureStatus::Canceled;
    }
    const bool last = index + 1 == season.series.size();
    if (!last) setChallenger(season.series[index + 1], winnerId);
    season.stage = last ? SeasonStage::PostSeasonEnd : SeasonStage::PostSeason;
}

Game playSeriesGame(World& world, Season& season) {
    Series& series = season.series[season.seriesIndex()];
    // The host takes part in every game of the series, so asking for its next game finds the
    // series' next game.
    Game game = play(world, season, nextOf(series.games, series.hostId));
    const auto wins = std::count_if(series.games.begin(), series.games.end(),
                                    [&](const Fixture& played) { return played.winnerId() == game.winnerId(); });
    // A majority of the full length decides: in a series of five, three wins give 6 > 5, while two
    // give only 4. The game just played is already among the wins.
    if (2 * wins > std::ssize(series.games)) decideSeries(season, game.winnerId());
    return game;
}

// A series of the player's is his to play. One of others is played off at once, so that he can follow the ladder.
void startSeries(World& world, Season& season) {
    // The reference stays good through the loop below, since playing changes the series in place
    // and adds none. decideSeries sets the winner that ends the loop, and also the next stage.
    const Series& series = season.series[season.seriesIndex()];
    if (series.involves(season.id)) {
        season.stage = SeasonStage::Ready;
        return;
    }
    while (series.winnerId == 0) playSeriesGame(world, season);
}

void crownChampion(World& world, Team& me, Season& season) {
    season.stage = SeasonStage::Champion;
    if (season.championId() == me.id) publish(world, Deed{me, "LEAGUE_CHAMPION"});
    // Below the top grade the streaks are left as they are. In it the champion's grows by one and
    // every other team's drops to 0, the computer teams' included.
    if (season.grade != topGrade(world)) return;
    for (const int id : season.teamIds) {
        Career& career = world.of<Career>(id);
        career.contChampCnt = id == season.championId() ? career.contChampCnt + 1 : 0;
        career.maxContChampCnt = std::max(career.maxContChampCnt, career.contChampCnt);
    }
}

void archive(World& world, Season& season, const Standing& standing) {
    std::vector<PastSeason>& past = world.of<Career>(season.id).past;
    // Must precede the reset below, which wipes the grade that is copied here.
    past.insert(past.begin(), {season.grade, gradeName(world, season.grade), standing.rank, standing.winCnt,
                               standing.drawCnt, standing.loseCnt});
    if (past.size() > kPastSeasonsKept) past.pop_back();
    // Only the id and the running number survive, so the next createSeason counts on from there.
    // The stage becomes None and the penalty is cleared.
    season = {.id = season.id, .no = season.no};
}

}  // namespace

// With the first of three series decided this is 1, and with all decided it stays 2. An empty list
// gives 0, which must not be used as an index.
std::size_t Season::seriesIndex() const {
    std::size_t index = 0;
    while (index + 1 < series.size() && series[index].winnerId != 0) ++index;
    return index;
}

const Fixture& Season::nextGame() const {
    return nextOf(isRegular() ? games : series[seriesIndex()].games, id);
}

std::vector<Standing> Season::tableBeforeLastRound() const {
    std::vector<Fixture> earlier = games;
    // After round 5 this keeps rounds 1 to 4. The games still to come go too, as their numbers are
    // higher.
    std::erase_if(earlier, [&](const Fixture& game) { return game.roundNo >= roundsPlayed; });
    return standingsOf(teamIds, earlier);
}

std::vector<Standing> Season::finalTable() const {
    const std::vector<Standing> regular = table();
    std::vector<Standing> ranked = regular;
    ranked.front() = standingOf(regular, championId());
    // The loser of the first series lands at index 3, the next at 2 and the last at 1, that is
    // 4th, 3rd and 2nd. Rows are read from the untouched regular table, since ranked is being
    // overwritten. Teams below the seeds keep their places.
    for (int place = kSeeds; const Series& step : series) ranked[--place] = standingOf(regular, step.loserId());
    for (int rank = 0; Standing & standing : ranked) standing.rank = ++rank;
    return ranked;
}

// Expects a season as archive leaves it, without series or played rounds. The penalty is not
// touched, so it carries over from an abandoned season into this one.
void createSeason(World& world, Team& me, Season& season) {
    const LeagueTuning& tuning = world.tuning<LeagueTuning>();
    ++season.no;
    season.grade = me.grade;
    season.stage = SeasonStage::Created;
    season.readyAt = world.now + tuning.createSeconds * kSecond;
    // A copy, so that adding the player's team does not put it among its own rivals in the career.
    season.teamIds = rivalsOf(world, me);
    season.teamIds.push_back(me.id);

    // Until a game is played the table is in the order of strength, which serves as a forecast.
    std::map<int, int> overalls;
    for (const int id : season.teamIds) {
        const Team& team = teamOf(world, id);
        rest(rosterOf(world, team));
        // Replaces the totals of the last season, so the statistics start from nothing.
        world.of<SeasonStats>(id) = {.id = id};
        overalls[id] = Squad(world, team).overall();
    }
    std::stable_sort(season.teamIds.begin(), season.teamIds.end(),
                     [&](int a, int b) { return overalls[a] > overalls[b]; });

    // Shuffles a copy, because the order of teamIds is both the forecast and the teams' numbers.
    std::vector<int> draw = season.teamIds;
    world.random.shuffle(draw);
    season.games = roundRobin(draw, tuning.legs);
}

void playNextGame(World& world, Team& me, Season& season) {
    const Game game = season.isRegular() ? playRound(world, me, season) : playSeriesGame(world, season);
    // The player's game has filled unseen by now, so it can be dereferenced. That holds only while
    // the stage is Ready, which callers must see to.
    season.unseen->gameId = storeGame(world, game, {"league", me.id});
    season.readyAt = world.now + world.tuning<LeagueTuning>().playSeconds * kSecond;
    season.feedsDue = season.roundEnded = true;
}

void proceed(World& world, Team& me, Season& season) {
    switch (season.stage) {
        using enum SeasonStage;
        case Created: season.stage = Ready; break;
        case TitleHolder: drawUpPostSeason(world, season); break;
        case PostSeason: startSeries(world, season); break;
        case PostSeasonEnd: crownChampion(world, me, season); break;
        case Champion: season.stage = Result; break;
        case None:
        case Ready:
        case Result: break;
    }
}

SeasonOutcome outcomeOf(World& world, const Season& season) {
    const LeagueTuning& tuning = world.tuning<LeagueTuning>();
    const LeagueGrade& grade = tuning.grade(season.grade);
    SeasonOutcome outcome{.standing = standingOf(season.finalTable(), season.id)};
    const int rank = outcome.standing.rank;
    // With 10 teams, 2 promoted and 2 relegated, ranks 1 and 2 rise, 9 and 10 fall, and the others
    // stay. The rank is the final one, after the post-season.
    const int change = rank <= tuning.promotedRanks ? 1 : rank > tuning.teams - tuning.relegatedRanks ? -1 : 0;
    outcome.nextGrade = std::clamp(season.grade + change, 1, topGrade(world));

    Prize rankPrize{rank == 1 ? "우승 상금" : fmt::format("{}위 상금", rank),
                    percent(grade.prizeAp, tuning.rankPercents.at(rank - 1))};
    // The cut applies to the rank's prize alone. A prize of 500 at 40 percent becomes 200, while
    // win bonuses and titles are paid in full.
    if (season.penalty) rankPrize = {rankPrize.rewardName + " (감액)", percent(rankPrize.ap, tuning.penaltyPercent)};
    outcome.prizes.push_back(rankPrize);
    // The standing comes from the regular table, so post-season wins bring no bonus. The share is
    // rounded for one win and then multiplied: 10 percent of 55 over 20 wins gives 100, not 110.
    if (const int wins = outcome.standing.winCnt; wins > 0) {
        outcome.prizes.push_back(
            {fmt::format("정규 시즌 {}승", wins), wins * percent(grade.winAp, tuning.winBonusPercent)});
    }
    if (season.titleCnt > 0) {
        outcome.prizes.push_back({fmt::format("개인 타이틀 {}개", season.titleCnt),
                                  season.titleCnt * percent(grade.prizeAp, tuning.titlePercent)});
    }

    outcome.reward.content =
        fmt::format("{} {} 보상", gradeName(world, season.grade), rank == 1 ? "우승" : fmt::format("{}위", rank));
    for (const Prize& prize : outcome.prizes) outcome.reward.ap += prize.ap;
    if (rank <= Season::kSeeds) {
        outcome.reward.players.push_back(grade.postSeasonCard);
        outcome.reward.chooseYears = true;
    }
    if (rank == 1) {
        outcome.reward.players.push_back(grade.championCard);
        outcome.reward.cash = grade.championCash;
    }
    return outcome;
}

void closeSeason(World& world, Team& me, Season& season, const SeasonOutcome& outcome) {
    // Kept aside because archive empties the season, while the events below still need the grade
    // that was played.
    const int grade = season.grade;
    archive(world, season, outcome.standing);
    me.grade = outcome.nextGrade;
    publish(world, Deed{me, "LEAGUE_SEASON"});
    if (me.grade > grade) publish(world, Deed{me, "LEAGUE_PROMOTION"});
    publish(world, LeagueSeasonClosed{me, grade, outcome.standing.rank});
}

void abandonSeason(World& world, Season& season) {
    Standing standing = standingOf(season.table(), season.id);
    // Giving up counts as last place, whatever the table says. The team's grade does not change.
    standing.rank = static_cast<int>(season.teamIds.size());
    world.of<Career>(season.id).contChampCnt = 0;
    archive(world, season, standing);
    // Set after archive, whose reset would clear it again.
    season.penalty = true;
}

}  // namespace server
