/*
 * Runs the game simulation many times without storing anything and checks its averages, its
 * response to ratings and orders, and the bookkeeping of single box scores. Sides are built from
 * computer teams inside a world and copied out, after which simulate needs only the two sides, a
 * seed and the choice of writing a replay. Series gathers figures over many seeds for the
 * statistical tests, while expectBalanced checks one game from one side. The statistical bounds
 * are wide because they hold for samples, so changing the number of games or the seeds can move a
 * figure across them.
 */
#include <numeric>

#include "server/live/Sides.h"
#include "server/rules/TeamMaker.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

// Batting and pitching figures share one record type, so both lists can be summed into a single
// total for the side.
PlayerRecord totalOf(const SideScore& side) {
    PlayerRecord total;
    for (const PlayerLine& line : side.batters) total += line.record;
    for (const PlayerLine& line : side.pitchers) total += line.record;
    return total;
}

void changeAll(Side& side, const std::function<void(Athlete&)>& change) {
    for (Athlete& batter : side.batters) change(batter);
    for (Athlete& pitcher : side.pitchers) change(pitcher);
}

// The figures of one side over a run of games. The running game count is also the seed and decides
// who is at home, so two series that start empty and play equally many games use the same seeds
// and the same venues.
struct Series {
    PlayerRecord total;
    int games = 0, wins = 0, losses = 0;

    void add(const Side& side, const Side& rival, int count) {
        // The end is fixed before the loop, as games itself advances; a second call goes on from
        // the next seed, so add(…, 150) twice plays seeds 0 to 149 and then 150 to 299.
        for (const int last = games + count; games < last; ++games) {
            const bool atHome = games % 2 == 0;
            const BoxScore box = simulate(atHome ? side : rival, atHome ? rival : side, games, false);
            total += totalOf(box.side(atHome));
            wins += box.side(atHome).runs > box.side(!atHome).runs;
            losses += box.side(atHome).runs < box.side(!atHome).runs;
        }
    }
    double perGame(int PlayerRecord::*count) const { return static_cast<double>(total.*count) / games; }
    // Draws are left out: 900 wins, 500 losses and 100 draws give 900 / 1400, about 0.643. At
    // least one game must have been decided, or the division is 0 / 0.
    double winShare() const { return static_cast<double>(wins) / (wins + losses); }
};

class SimulationTest : public ServerTest {
protected:
    Side sideOf(int strength) {
        Side side;
        withTeam([&](World& world, Team&) {
            side = makeSide(world, {Squad(world, makeComputerTeam(world, strength))}, GameType::League);
        });
        return side;
    }

    Series play(int strength, int rivalStrength) {
        Series series;
        // Ten freshly made pairs keep the chance make-up of one team from settling the averages.
        // As 150 is even, the side is at home in 75 games of each pair.
        for (int pair = 0; pair < 10; ++pair) series.add(sideOf(strength), sideOf(rivalStrength), 150);
        return series;
    }
};

TEST_F(SimulationTest, EqualsPlayOrdinaryBaseballInEveryLeague) {
    // The same bands apply at all three strengths, so the figures may depend on the gap between
    // the teams but hardly on their level.
    for (const int strength : {55, 70, 90}) {
        SCOPED_TRACE(strength);
        const Series series = play(strength, strength);
        EXPECT_NEAR(series.perGame(&PlayerRecord::batR), 4.8, 0.8);
        EXPECT_NEAR(series.perGame(&PlayerRecord::batHr), 0.85, 0.25);
        EXPECT_NEAR(series.total.avg(), 0.2725, 0.0175);
        EXPECT_NEAR(series.perGame(&PlayerRecord::batSo), 6.8, 1.3);
        EXPECT_NEAR(series.perGame(&PlayerRecord::batBb), 3.4, 0.9);
        EXPECT_NEAR(series.perGame(&PlayerRecord::pitG), 3.6, 0.8);
        for (const auto rare : {&PlayerRecord::bat3b, &PlayerRecord::batSh, &PlayerRecord::batSf, &PlayerRecord::batSb,
                                &PlayerRecord::batCs, &PlayerRecord::batE, &PlayerRecord::batGdp, &PlayerRecord::pitH,
                                &PlayerRecord::pitS, &PlayerRecord::pitBs, &PlayerRecord::pitQs}) {
            EXPECT_NEAR(series.perGame(rare), 0.65, 0.6);
        }
    }
}

TEST_F(SimulationTest, ATeamTenPointsBetterWinsAboutTwoInThree) {
    EXPECT_NEAR(play(75, 65).winShare(), 0.675, 0.075);
}

TEST_F(SimulationTest, RatingsSkillsAndOrdersShowInTheFigures) {
    using R = PlayerRecord;
    // Static storage lets the captureless lambda below name the skill, and keeps the pointer it
    // adds to the athletes valid for the whole test.
    static const Skill clutch{.situation = Situation::ScoringPosition, .bonus = {.contact = 40}};
    const struct {
        const char* what;
        void (*change)(Athlete&);
        int R::*rises;
        // How many times as often, at least, as the unchanged side.
        double by = 1.08;
    } cases[] = {
        {"contact", [](Athlete& a) { a.stats.contact += 30; }, &R::batHit},
        {"power", [](Athlete& a) { a.stats.power += 20; }, &R::batHr},
        {"eye", [](Athlete& a) { a.stats.battingEye += 20; }, &R::batBb},
        {"speed", [](Athlete& a) { a.stats.speed += 20; }, &R::batSb},
        {"fielding", [](Athlete& a) { a.fielding -= 20; }, &R::batE},
        {"movement", [](Athlete& a) { a.stats.movement += 20; }, &R::pitK},
        {"control", [](Athlete& a) { a.stats.control -= 20; }, &R::pitBb},
        {"oslg", [](Athlete& a) { a.stats.oslg -= 20; }, &R::pitHr},
        {"nerve", [](Athlete& a) { a.stats.mt -= 50; }, &R::pitRispHit},
        {"stamina", [](Athlete& a) { a.stats.stamina -= 40; }, &R::pitG},
        {"tiredness", [](Athlete& a) { a.freshness = 0.7; }, &R::pitG},
        {"skill", [](Athlete& a) { a.skills.push_back(&clutch); }, &R::batRispHit},
        {"bat", [](Athlete& a) { a.strategy.bat = 1; }, &R::batBb},
        // The top order more than doubles the tries that the middle one makes.
        {"bunt", [](Athlete& a) { a.strategy.bunt = 5; }, &R::batSh, 1.8},
        {"run", [](Athlete& a) { a.strategy.run = 5; }, &R::batSb, 1.8},
        {"pit", [](Athlete& a) { a.strategy.pit = 1; }, &R::pitG},
        {"ball", [](Athlete& a) { a.strategy.ball = 1; }, &R::pitBb},
    };
    const Side side = sideOf(70), rival = sideOf(70);
    Series usual;
    usual.add(side, rival, 400);
    // Each case changes one thing in a fresh copy of the side and plays the seeds of the usual
    // series again, against the same rival. The change may be a worsening: less control must raise
    // the walks the side gives up. With the default factor, 9 hits a game must become more than
    // 9.72.
    for (const auto& [what, change, rises, by] : cases) {
        Side changed = side;
        changeAll(changed, change);
        Series series;
        series.add(changed, rival, 400);
        EXPECT_GT(series.perGame(rises), by * usual.perGame(rises)) << what;
    }
}

void expectBalanced(const BoxScore& box, bool atHome) {
    const SideScore &side = box.side(atHome), &other = box.side(!atHome);
    const PlayerRecord own = totalOf(side), against = totalOf(other);
    EXPECT_EQ(side.runs, std::accumulate(side.innings.begin(), side.innings.end(), 0));
    EXPECT_EQ(std::tie(own.batR, own.batHit, own.batBb), std::tie(side.runs, side.hits, side.walks));
    // What one side bats is what the other side's pitchers allow, so each pair of totals must
    // agree exactly.
    EXPECT_EQ(std::tie(own.batR, own.batHit, own.batBb, own.batSo, own.batHr, own.batAb),
              std::tie(against.pitR, against.pitHit, against.pitBb, against.pitK, against.pitHr, against.pitAb));
    EXPECT_LE(own.batRbi, own.batR);
    EXPECT_LE(own.pitEr, own.pitR);

    const bool won = side.runs > other.runs;
    // A home side that leads before its last turn does not bat again, so a home win with as many
    // innings as the visitors means that it won during that turn.
    const bool walkedOff = atHome && won && side.innings.size() == other.innings.size();
    // pitIp counts outs, three to an inning. A walk-off with one out in the ninth gives 27 - 25 =
    // 2 outs left; a home side ahead after the visitors' ninth has batted 8 innings, and 24 - 24
    // leaves none.
    const int outsLeft = 3 * static_cast<int>(side.innings.size()) - against.pitIp;
    EXPECT_TRUE(walkedOff ? outsLeft >= 1 && outsLeft <= 3 : outsLeft == 0);
    // A walk-off ends as soon as the winning run is in, so a margin above one run can come only
    // from a home run, which must then be the last one of the game.
    if (walkedOff && side.runs > other.runs + 1) {
        EXPECT_EQ(box.homeruns.back().inning, std::ssize(side.innings));
    }
    EXPECT_EQ(own.pitW, won);
    EXPECT_EQ(against.pitL, won);
    EXPECT_LE(own.pitS, won);
    const PlayerRecord& starter = side.pitchers.front().record;
    // A starter needs 15 outs, five full innings, to be given the win.
    EXPECT_TRUE(starter.pitW == 0 || starter.pitIp >= 15);
    for (const PlayerLine& line : side.pitchers) {
        EXPECT_LE(line.record.pitW + line.record.pitL + line.record.pitH + line.record.pitS, 1);
    }

    SeasonRecords lines;
    addLines(lines, side);
    // Lines are keyed by player, so equal sizes show that nobody is listed twice, whether among
    // the batters, the pitchers or both.
    EXPECT_EQ(lines.size(), side.batters.size() + side.pitchers.size());
    if (won) {
        EXPECT_TRUE(lines.contains(box.mvpId));
        EXPECT_TRUE(box.winningHitterId == 0 || lines.at(box.winningHitterId).batRbi > 0);
    }
}

TEST_F(SimulationTest, EveryBoxScoreBalances) {
    const Side sides[] = {sideOf(70), sideOf(70), sideOf(45), sideOf(105)};
    int draws = 0;
    for (int seed = 0; seed < 2000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // The two indexes run through all 16 pairings, a side against itself included: seed 6
        // plays sides[2] at home to sides[1].
        const BoxScore box = simulate(sides[seed % 4], sides[seed / 4 % 4], seed, false);
        expectBalanced(box, true);
        expectBalanced(box, false);
        // The visitors bat first and so have a turn in each inning played, which makes their list
        // the length of the game. A draw is allowed only once kMaxInnings is reached.
        EXPECT_GE(std::ssize(box.away.innings), box.isDraw() ? kMaxInnings : kRegularInnings);
        EXPECT_LE(std::ssize(box.away.innings), kMaxInnings);
        draws += box.isDraw();
    }
    EXPECT_GT(draws, 0);
}

TEST_F(SimulationTest, TheSeedDecidesTheGameWhetherOrNotItIsWrittenDown) {
    const Side home = sideOf(70), away = sideOf(70);
    const BoxScore box = simulate(home, away, 7, true);
    EXPECT_EQ(simulate(home, away, 7, true).replay, box.replay);
    EXPECT_NE(simulate(home, away, 8, true).replay, box.replay);
    // Leaving out the replay must not shift the random sequence, so the totals have to match those
    // of the written game.
    const BoxScore silent = simulate(home, away, 7, false);
    EXPECT_EQ(Json(totalOf(silent.home)), Json(totalOf(box.home)));
    EXPECT_EQ(silent.replay, "");
}

}  // namespace
}  // namespace server
