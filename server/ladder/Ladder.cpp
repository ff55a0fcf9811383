/*
 * Runs the ladder on request instead of by a timer: `settleLadder` brings the world up to the
 * current time by closing a season that has ended, filling the groups with computer-run teams and
 * playing the rounds that are due. Standings are worked out afresh from the entrants of the
 * running season. Games are scored by `scoreLadderGame`, which changes both entrants. The season
 * has to be settled before points, ranks or phases are read as current.
 */
#include "server/ladder/Ladder.h"

#include <algorithm>

#include "server/base/World.h"
#include "server/ladder/LadderTuning.h"
#include "server/live/Games.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamMaker.h"

namespace server {
namespace {

// Computer-run teams start each season near the start, so that the board is not one block of equals.
constexpr int kStartSpread = 120;

Time seasonLength(World& world) {
    return world.tuning<LadderTuning>().seasonDays * kDay;
}

LadderSeason::Dates datesFrom(Time startAt, int no, Time length) {
    return {.no = no, .year = Date(startAt).year, .startAt = startAt, .endAt = startAt + length};
}

void beginSeasonFor(World& world, LadderEntrant& entrant, int seasonNo) {
    const LadderTuning& tuning = world.tuning<LadderTuning>();
    entrant.seasonNo = seasonNo;
    entrant.point = tuning.startPoint;
    if (entrant.computer) entrant.point += world.random.between(-kStartSpread, kStartSpread);
    entrant.winCnt = entrant.drawCnt = entrant.loseCnt = 0;
    entrant.dayPoints.clear();
    entrant.todayGames = entrant.todayDelta = 0;
    entrant.atkGames.clear();
    entrant.defGames.clear();
    entrant.defenceLosses = 0;
    entrant.shieldUntil = 0;
}

// The groups fill up with computer-run teams on first use, and keep them from season to season.
void castGroups(World& world, int seasonNo) {
    for (const LadderGroupTuning& group : world.tuning<LadderTuning>().groups) {
        const std::vector<LadderEntrant*> present = world.all<LadderEntrant>({"group", group.code});
        // Counts the teams already there and makes only those still lacking, so that a repeated
        // call adds none.
        const int computers = static_cast<int>(std::count_if(
            present.begin(), present.end(), [](const LadderEntrant* entrant) { return entrant->computer; }));
        for (int made = computers; made < group.computerTeams; ++made) {
            // Spreads the strengths evenly: with weakest 40, strongest 80 and five teams they are
            // 40, 50, 60, 70 and 80. Multiplying before dividing keeps the integer steps, and the
            // `max` avoids a division by zero for a single team.
            const int strength =
                group.weakest + (group.strongest - group.weakest) * made / std::max(group.computerTeams - 1, 1);
            const Team& team = makeComputerTeam(world, strength, group.minGrade);
            LadderEntrant& entrant = world.of<LadderEntrant>(team.id);
            entrant.computer = true;
            entrant.groupCode = group.code;
            beginSeasonFor(world, entrant, seasonNo);
        }
    }
}

// Must run while `season.current` is still the closing season, since `standingsOf` picks the
// entrants by its number.
void closeSeason(World& world, LadderSeason& season) {
    const LadderTuning& tuning = world.tuning<LadderTuning>();
    LadderHonours& honours = world.of<LadderHonours>();
    const int closing = season.current.no;
    for (const LadderGroupTuning& group : tuning.groups) {
        const std::vector<LadderEntrant*> table = standingsOf(world, group.code);
        if (!table.empty() && table.front()->seasonNo == closing) {
            const LadderEntrant& best = *table.front();
            const Team& team = teamOf(world, best.id);
            std::vector<LadderWinner>& winners = honours.winners[group.code];
            winners.insert(winners.begin(), {closing, best.id, team.name, team.badgeCode, best.winCnt, best.drawCnt,
                                             best.loseCnt, best.point});
            if (std::ssize(winners) > tuning.winnersKept) winners.resize(static_cast<std::size_t>(tuning.winnersKept));
        }
        std::vector<LadderWinner>& top = honours.lastTops[group.code];
        top.clear();
        int rank = 0;
        for (LadderEntrant* entrant : table) {
            ++rank;
            if (rank <= tuning.topTeams) {
                const Team& team = teamOf(world, entrant->id);
                top.push_back({closing, entrant->id, team.name, team.badgeCode, entrant->winCnt, entrant->drawCnt,
                               entrant->loseCnt, entrant->point});
            }
            // Computer-run teams move on at once, after their row has been copied above. A
            // person's team keeps the closing season's number and so drops out of the new
            // standings until it has taken its prize and joined again.
            if (entrant->computer) {
                beginSeasonFor(world, *entrant, closing + 1);
            } else if (entrant->prizeSeasonNo == 0) {
                entrant->prizeSeasonNo = closing;
                entrant->prizeRank = rank;
                entrant->phase = LadderPhase::None;
            }
        }
    }

    season.previous = season.current;
    // Skips seasons that passed without a visit: with 28 days and an end 60 days ago, the new
    // start lies 56 days after that end. The number still rises by one.
    Time startAt = season.current.endAt;
    while (startAt + seasonLength(world) <= world.now) startAt += seasonLength(world);
    season.current = datesFrom(startAt, closing + 1, seasonLength(world));
    season.playedUntil = startAt;
}

bool isShielded(World& world, const LadderEntrant& entrant) {
    return entrant.shieldUntil > world.now;
}

// The computer-run teams play among themselves, and now and then challenge a person's team that is not shielded.
void playRound(World& world, int seasonNo) {
    const LadderTuning& tuning = world.tuning<LadderTuning>();
    for (const LadderGroupTuning& group : tuning.groups) {
        std::vector<LadderEntrant*> computers, people;
        for (LadderEntrant* entrant : standingsOf(world, group.code))
            (entrant->computer ? computers : people).push_back(entrant);
        if (computers.size() < 2) continue;
        world.random.shuffle(computers);
        const auto games = std::min(computers.size() / 2, static_cast<std::size_t>(tuning.gamesPerRound));
        // Neighbours in the shuffled list meet, so a team plays at most once here: seven teams
        // give at most three games, and one sits out.
        for (std::size_t i = 0; i < games; ++i) playBetween(world, *computers[2 * i], *computers[2 * i + 1]);
        for (LadderEntrant* person : people) {
            if (person->seasonNo != seasonNo || isShielded(world, *person)) continue;
            if (world.random.between(1, 100) <= tuning.challengePercent)
                playBetween(world, *world.random.pick(computers), *person);
        }
    }
}

// Works in whole hundreds of difference, cut towards zero. With base 20 and step 2, 1350 against
// 1000 gives 350 / 100 = 3 and 20 + 3 * 2 = 26; the other way round it gives 14, or `minPoints` if
// that is more.
int pointsFor(const LadderTuning& tuning, int base, int pointsOfOther, int pointsOfOwn) {
    return std::max(tuning.minPoints, base + (pointsOfOther - pointsOfOwn) / 100 * tuning.pointStep);
}

void record(World& world, LadderEntrant& entrant, std::vector<LadderGameRecord>& games, LadderGameRecord game) {
    const LadderTuning& tuning = world.tuning<LadderTuning>();
    const LadderSeason& season = world.of<LadderSeason>();
    // The floor holds for the total, not for the log: a team with 5 points that loses 12 stands at
    // 0, while its record and today's sum take -12.
    entrant.point = std::max(entrant.point + game.point, 0);
    if (game.myScore > game.otherScore) {
        ++entrant.winCnt;
    } else if (game.myScore < game.otherScore) {
        ++entrant.loseCnt;
    } else {
        ++entrant.drawCnt;
    }
    games.insert(games.begin(), game);
    if (std::ssize(games) > tuning.gamesKept) games.resize(static_cast<std::size_t>(tuning.gamesKept));

    const auto day = static_cast<std::size_t>(std::max<Time>(world.now - season.current.startAt, 0) / kDay);
    const int before = entrant.dayPoints.empty() ? tuning.startPoint : entrant.dayPoints.back();
    // Days without a game repeat the last known points: {1000, 1010} and a game on day index 4
    // that ends at 1030 become {1000, 1010, 1010, 1010, 1030}.
    if (entrant.dayPoints.size() <= day) entrant.dayPoints.resize(day + 1, before);
    entrant.dayPoints[day] = entrant.point;

    const int today = Date(world.now).dayNumber;
    if (laterDay(entrant.today, today)) entrant.todayGames = entrant.todayDelta = 0;
    ++entrant.todayGames;
    entrant.todayDelta += game.point;
}

}  // namespace

const LadderGroupTuning& LadderTuning::group(const std::string& code) const {
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.code == code; });
    require(found != groups.end(), "NOT_EXIST_LADDER_GROUP");
    return *found;
}

LadderSeason& settleLadder(World& world) {
    const LadderTuning& tuning = world.tuning<LadderTuning>();
    LadderSeason& season = world.of<LadderSeason>();
    if (season.current.no == 0) {
        const Time hour = world.now - world.now % kHour;
        season.current = datesFrom(hour, 1, seasonLength(world));
        season.playedUntil = hour;
    }
    // Closing comes before casting, so that new computer-run teams get the number of the new
    // season.
    if (world.now >= season.current.endAt) closeSeason(world, season);
    castGroups(world, season.current.no);

    const Time round = tuning.roundMinutes * kMinute;
    // None while a clock set back is still before the last round played.
    const Time due = std::max<Time>((world.now - season.playedUntil) / round, 0);
    // Plays the last rounds only: with 30 due and `roundsCaughtUp` 8 it runs from 22 to 29. They
    // all take place at `world.now`, so their points count for today.
    for (Time played = std::max<Time>(due - tuning.roundsCaughtUp, 0); played < due; ++played)
        playRound(world, season.current.no);
    // Moves by whole rounds, the skipped ones included: 25 minutes at 10 a round give 2 rounds and
    // leave 5 minutes for the next call. A second call at the same time finds nothing due.
    season.playedUntil += due * round;
    return season;
}

std::vector<LadderEntrant*> standingsOf(World& world, const std::string& groupCode) {
    const int seasonNo = world.of<LadderSeason>().current.no;
    std::vector<LadderEntrant*> table = world.all<LadderEntrant>({"group", groupCode});
    // Entrants keep their group code after a season, so the number sorts out those who have not
    // joined the running one.
    std::erase_if(table, [&](const LadderEntrant* entrant) { return entrant->seasonNo != seasonNo; });
    std::stable_sort(table.begin(), table.end(),
                     [](const LadderEntrant* a, const LadderEntrant* b) { return a->point > b->point; });
    return table;
}

int rankOf(World& world, const LadderEntrant& entrant) {
    const std::vector<LadderEntrant*> table = standingsOf(world, entrant.groupCode);
    // Compared by address, so `entrant` must be the world's own object; one outside the running
    // season's table gets 0.
    const auto found = std::find(table.begin(), table.end(), &entrant);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin()) + 1;
}

SeasonRecords& seasonRecordsOf(World& world, const LadderEntrant& entrant) {
    LadderStats& stats = world.of<LadderStats>(entrant.id);
    if (stats.seasonNo != entrant.seasonNo) stats = {.id = entrant.id, .seasonNo = entrant.seasonNo};
    return stats.players;
}

void playBetween(World& world, LadderEntrant& attacker, LadderEntrant& defender) {
    const Squad home(world, teamOf(world, attacker.id)), away(world, teamOf(world, defender.id));
    const Game game = playGame(world, {home}, {away}, {.type = GameType::Ladder, .watchable = false});
    scoreLadderGame(world, attacker, defender, game.home.runs, game.away.runs);
    if (!attacker.computer) addLines(seasonRecordsOf(world, attacker), game.home);
    if (!defender.computer) addLines(seasonRecordsOf(world, defender), game.away);
}

int scoreLadderGame(World& world, LadderEntrant& attacker, LadderEntrant& defender, int attackerRuns,
                    int defenderRuns) {
    const LadderTuning& tuning = world.tuning<LadderTuning>();
    int gain = tuning.drawPoints, loss = -tuning.drawPoints;
    if (attackerRuns != defenderRuns) {
        LadderEntrant& winner = attackerRuns > defenderRuns ? attacker : defender;
        LadderEntrant& loser = attackerRuns > defenderRuns ? defender : attacker;
        // Both sums use loser minus winner, so an upset moves more points on either side: a winner
        // at 1000 and a loser at 1350, with bases 20 and 15 and step 2, get 26 and -21.
        const int won = pointsFor(tuning, tuning.winPoints, loser.point, winner.point);
        const int lost = pointsFor(tuning, tuning.losePoints, loser.point, winner.point);
        gain = &winner == &attacker ? won : -lost;
        loss = &winner == &attacker ? -lost : won;
    } else {
        // Between unequals a draw is worth something to the weaker.
        if (attacker.point > defender.point) std::swap(gain, loss);
    }
    // Gain and loss are settled before this, as `record` changes the very totals they are worked
    // out from.
    record(world, attacker, attacker.atkGames, {world.now, defender.id, attackerRuns, defenderRuns, gain});
    record(world, defender, defender.defGames, {world.now, attacker.id, defenderRuns, attackerRuns, loss});
    if (!defender.computer) {
        // Only defences lost in a row count; a win or a draw starts the count again, and so does
        // the shield.
        defender.defenceLosses = defenderRuns < attackerRuns ? defender.defenceLosses + 1 : 0;
        if (defender.defenceLosses >= tuning.shieldAfterLosses) {
            defender.defenceLosses = 0;
            defender.shieldUntil = world.now + tuning.shieldHours * kHour;
        }
    }
    return gain;
}

}  // namespace server
