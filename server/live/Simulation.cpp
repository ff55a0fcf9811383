/*
 * Plays a whole game by drawing every event from one seeded generator. Each time at bat is matched
 * up once, may be settled by a bunt, and otherwise runs pitch by pitch until a walk, a strikeout,
 * a hit batter or a ball in play. Balls in play are drawn in stages: the kind of contact, the
 * place, whether it falls in, and then how far the runners get. This code only decides, and
 * reports each movement to the scorer, whose bases, outs and lead it reads back before the next
 * decision. Movements must therefore be reported in the order in which they happen, leading runner
 * first.
 */
#include "server/live/Simulation.h"

#include <algorithm>
#include <cstdlib>

#include "server/base/Random.h"
#include "server/live/Duel.h"
#include "server/live/Scorer.h"

namespace server {
namespace {

constexpr int kBallsToWalk = 4, kStrikesToOut = 3;
constexpr int kLastEarlyInning = 3, kFirstLateInning = 7;

// How often a ball in play falls in, between equals.
constexpr double kGrounderHit = 0.255, kLinerHit = 0.7, kFlyHit = 0.18;
constexpr double kGrounderError = 0.065, kCatchError = 0.009;
constexpr double kDoublePlay = 0.47, kForceOut = 0.45;
// For each pitch that the batter lets go or misses.
constexpr double kWildPitch = 0.011, kPassedBall = 0.002, kStealAttempt = 0.04;

// By the order, from 1 to 5.
constexpr double kEagerness[] = {0, 0.5, 1, 1.7, 2.6};

// Order 4 gives 1.7; an order outside 1 to 5 counts as the nearest end.
double eagerness(int order) {
    return kEagerness[std::clamp(order, 1, 5) - 1];
}

/// Whom the ball is hit at. The pitcher has no position.
struct Direction {
    std::optional<Position> position;
    double weight;
};

using enum Position;
// Only the ratio of the weights within a table counts. Here they add up to 100, so the shortstop
// gets 31 of 100 grounders; among the infield hits below he gets 4 of 9. This is the one table
// with an entry for the pitcher, so a position drawn from it may be empty.
constexpr Direction kGrounders[] = {{{}, 7}, {B1, 14}, {B2, 27}, {B3, 21}, {SS, 31}};
constexpr Direction kInfieldHits[] = {{B2, 2}, {B3, 3}, {SS, 4}};
constexpr Direction kPops[] = {{B1, 2}, {B2, 3}, {B3, 2}, {SS, 3}};
constexpr Direction kFoulPops[] = {{C, 2}, {B1, 2}, {B3, 2}, {LF, 1}, {RF, 1}};
constexpr Direction kOutfield[] = {{LF, 33}, {CF, 36}, {RF, 31}};

/// The rating that is ordinary in this game, against which speed, fielding, nerve and stamina are measured.
int levelOf(const Side& home, const Side& away) {
    // Averages two ratings per man, contact and power or movement and control, over both sides
    // together. The division drops the fraction, and sides without players give 0.
    int sum = 0, count = 0;
    for (const Side* side : {&home, &away}) {
        for (const Athlete& batter : side->batters) sum += batter.stats.contact + batter.stats.power;
        for (const Athlete& pitcher : side->pitchers) sum += pitcher.stats.movement + pitcher.stats.control;
        count += 2 * static_cast<int>(side->batters.size() + side->pitchers.size());
    }
    return count > 0 ? sum / count : 0;
}

/// Decides what happens; the scorer keeps track of it.
class Simulation {
public:
    Simulation(const Side& home, const Side& away, std::uint64_t seed, bool withReplay)
        : random_(seed), level_(levelOf(home, away)), game_(home, away, level_, withReplay) {}

    BoxScore play() {
        // The inner loop may stop in the middle of a time at bat, so the half is checked again
        // before each batter.
        while (game_.startHalf()) {
            while (!game_.isHalfOver()) playAtBat();
        }
        return game_.finish();
    }

private:
    void playAtBat() {
        // This comes first because it may change the pitcher, whom the next line reads.
        const Athlete& batter = game_.callBatter();
        // The match-up is fixed for the whole time at bat: fatigue, skills and nerve are not
        // worked out again when a runner moves or the pitch count rises.
        const Duel duel = matchUp(batter, *game_.outing().pitcher);
        game_.count(0, 0);
        std::optional<Outcome> outcome = tryBunt(batter);
        if (!outcome) outcome = pitchTo(duel);
        // Without one the half ended on the bases, and he leads off the next.
        if (outcome) game_.endAtBat(*outcome);
    }

    bool isScoringChance() const { return game_.isOn(kSecondBase) || game_.isOn(kThird); }
    bool hasRunners() const { return game_.isOn(kFirst) || isScoringChance(); }

    // `lead` is seen from the player's own side, so a tie is neither leading nor trailing. Innings
    // 4 to 6 are neither early nor late.
    bool holds(Situation situation, int lead) const {
        switch (situation) {
            case Situation::Always: return true;
            case Situation::BasesEmpty: return !hasRunners();
            case Situation::ScoringPosition: return isScoringChance();
            case Situation::EarlyInnings: return game_.inning() <= kLastEarlyInning;
            case Situation::LateInnings: return game_.inning() >= kFirstLateInning;
            case Situation::Leading: return lead > 0;
            case Situation::Trailing: return lead < 0;
        }
        return false;
    }

    /// His ratings with the skills that hold now, which are announced under `command`.
    Stats withSkills(const Athlete& athlete, int lead, std::string_view command) {
        Stats stats = athlete.stats;
        std::vector<std::string_view> titles;
        for (const Skill* skill : athlete.skills) {
            if (!holds(skill->situation, lead)) continue;
            // The bonus of a constant skill is already in the athlete's stats; only its title is
            // still wanted here.
            if (skill->situation != Situation::Always) stats = stats + skill->bonus;
            if (game_.replay().isOn()) titles.push_back(skill->title);
        }
        if (!titles.empty()) game_.replay().writeList(command, titles);
        return stats;
    }

    Duel matchUp(const Athlete& batter, const Athlete& pitcher) {
        if (batter.isKeyPlayer) game_.replay().write("KEY");
        Stats batting = withSkills(batter, game_.lead(), "BSKILL");
        const int batterEdge = batter.card->edgeAgainst(pitcher.card->throwHand);
        batting.contact += batterEdge;
        batting.power += batterEdge;

        // The scorer's lead is the batting side's, so its sign is turned for the pitcher.
        Stats pitching = withSkills(pitcher, -game_.lead(), "PSKILL");
        // With a level of 60, a pitcher whose `mt` is 70 gains 5 points once a runner is on second
        // or third, and one at 50 loses 5.
        const int nerve = isScoringChance() ? (pitching.mt - level_) / 2 : 0;
        const int form = pitcher.card->edgeAgainst(batter.card->battingHand) + nerve - game_.outing().fatigue();
        pitching.movement += form;
        pitching.oslg += form;
        // Holding a runner on first costs control, and an order to ignore him gives some back.
        pitching.control += form - (game_.isOn(kFirst) ? 2 * lean(pitcher.strategy.check) : 0);
        return {batting, batter.strategy, pitching, pitcher.strategy};
    }

    std::optional<Outcome> pitchTo(const Duel& duel) {
        for (int balls = 0, strikes = 0;;) {
            ++game_.outing().line.pitches;
            const Pitch pitch = duel.pitch(random_, balls, strikes);
            if (pitch == Pitch::InPlay) return putInPlay(duel);
            if (pitch == Pitch::HitBatter) return awardFirst("HBP", Outcome::HitByPitch);
            // The count goes up inside the condition, and only for a ball; the strike below works
            // the same way. The fourth ball returns before it is shown as a count.
            if (pitch == Pitch::Ball && ++balls == kBallsToWalk) return awardFirst("BB", Outcome::Walk);
            if (pitch == Pitch::Strike && ++strikes == kStrikesToOut) return strikeOut();
            // A foul never makes the third strike: at two strikes the count stays at two.
            if (pitch == Pitch::Foul) strikes = std::min(strikes + 1, kStrikesToOut - 1);
            game_.count(balls, strikes);

            // Nobody runs on a foul. A steal is tried only if the pitch did not already get away,
            // so the runners move at most once per pitch.
            if (pitch != Pitch::Foul && hasRunners() && ((pitch == Pitch::Ball && tryWildPitch()) || trySteal())) {
                game_.endPlay();
                // A runner caught for the third out, or the winning run coming home, ends the half
                // before the batter is done.
                if (game_.isHalfOver()) return std::nullopt;
                game_.count(balls, strikes);
            }
        }
    }

    Outcome strikeOut() {
        game_.replay().write("SO");
        // A strikeout is entered as an out at first, like any other out of the batter.
        game_.putOut(kBatter, kFirst, Call::Routine);
        return Outcome::Strikeout;
    }

    Outcome awardFirst(std::string_view command, Outcome outcome) {
        game_.replay().write(command);
        advanceForced(Call::Routine);
        return outcome;
    }

    // Running.

    int speedOf(int base) const { return game_.runner(base).stats.speed - level_; }

    // The pitcher has no fielding rating here and counts as ordinary, 0.
    int gloveOf(std::optional<Position> position) const {
        return position ? game_.fielder(*position).fielding - level_ : 0;
    }

    void advanceForced(Call atFirst) {
        // Finds the end of the unbroken chain of runners that starts at first. With men on first
        // and third it stops at 1, so the man on third stays; with the bases loaded it reaches 3
        // and a run comes in.
        int last = kBatter;
        while (last < kThird && game_.isOn(last + 1)) ++last;
        // Runs from the front of the chain back, so that each base has been left before the next
        // man takes it.
        for (int base = last; base > kBatter; --base) game_.advance(base, base + 1);
        game_.advance(kBatter, kFirst, atFirst);
    }

    void advanceRunners(int bases) {
        // With two bases, the men on second and third score and the man on first stops at third.
        for (int base = kThird; base >= kFirst; --base) game_.advance(base, std::min(base + bases, kHome));
    }

    /// The runner may try for `to` against the outfielder's throw. False when he does not.
    bool tryForBase(int from, int to, double usualChance, Position outfielder) {
        // Home is never occupied and has no place among the bases, so it must be ruled out before
        // `isOn` is asked. A runner who is still on the target base blocks the attempt.
        if (!game_.isOn(from) || game_.isHalfOver() || (to < kHome && game_.isOn(to))) return false;
        const int edge = speedOf(from) - gloveOf(outfielder) / 2;
        const int daring = lean(game_.runner(from).strategy.run);
        if (!random_.chance(usualChance + 0.005 * edge + 0.06 * daring)) return false;

        const double thrownOut = (0.055 + 0.012 * daring) * scaleBy(-edge, 0.02);
        const double roll = random_.real();
        // One roll settles both the result and how close it was. If `thrownOut` is 0.05, a roll
        // below 0.05 is an out, one from there up to 0.2 is a close arrival, and the rest are
        // routine.
        if (roll < thrownOut) {
            game_.putOut(from, to, Call::Close);
        } else {
            game_.advance(from, to, roll < 4 * thrownOut ? Call::Close : Call::Routine);
        }
        // True also when he was thrown out, so that the caller does not move him a second time.
        return true;
    }

    bool tryWildPitch() {
        const bool wild = random_.chance(kWildPitch * scaleBy(level_ - game_.outing().pitcher->stats.control, 0.02));
        // The passed ball is drawn only when the pitch was not wild, and depends on the catcher
        // instead of the pitcher's control.
        if (!wild && !random_.chance(kPassedBall * scaleBy(-gloveOf(C), 0.03))) return false;
        game_.replay().write(wild ? "PITWP" : "CATPB");
        advanceRunners(1);
        return true;
    }

    bool trySteal() {
        constexpr int kPointlessMargin = 5;
        // Only second base is ever stolen, and it must be empty. Nobody runs once either side is
        // ahead by five.
        if (!game_.isOn(kFirst) || game_.isOn(kSecondBase) || std::abs(game_.lead()) >= kPointlessMargin) return false;
        const int held = lean(game_.outing().pitcher->strategy.check);
        const int speed = speedOf(kFirst);
        const double urge = eagerness(game_.runner(kFirst).strategy.run) * scaleBy(speed, 0.06) * (1 - 0.15 * held);
        if (!random_.chance(kStealAttempt * urge)) return false;
        // Ratings are whole numbers: half the catcher's glove rounds down, as in a throw to any base.
        // NOLINTNEXTLINE(bugprone-integer-division)
        game_.steal(!random_.chance(0.3 * scaleBy(gloveOf(C) / 2 - speed, 0.018) + 0.03 * held));
        return true;
    }

    // Bunts.

    std::optional<Outcome> tryBunt(const Athlete& batter) {
        // The weaker the batter's power, the likelier he is to bunt.
        const double urge = eagerness(batter.strategy.bunt) * scaleBy(level_ - batter.stats.power, 0.05);
        // From one run behind to two ahead, where a single base is worth an out.
        const bool close = game_.lead() >= -1 && game_.lead() <= 2;
        if (!hasRunners()) {
            if (random_.chance(0.004 * urge * scaleBy(speedOf(kBatter), 0.06))) return buntForHit();
        } else if (game_.outs() == 0 && !game_.isOn(kThird) && close) {
            if (random_.chance((game_.inning() >= kFirstLateInning ? 0.3 : 0.1) * urge)) return sacrifice();
        }
        return std::nullopt;
    }

    Outcome buntForHit() {
        // No pitch is drawn for a bunt, so it is counted here; otherwise the pitcher would not
        // tire from it.
        ++game_.outing().line.pitches;
        hit({}, "IF_SBUNT");
        // The bases are empty whenever this is called, so only the batter has to be moved or put
        // out.
        if (!random_.chance(0.36 * scaleBy(speedOf(kBatter), 0.015))) {
            game_.putOut(kBatter, kFirst, Call::Close);
            return Outcome::GroundOut;
        }
        game_.advance(kBatter, kFirst, Call::Close);
        return Outcome::Single;
    }

    Outcome sacrifice() {
        ++game_.outing().line.pitches;
        // The bunt fails more often for a batter with poor contact.
        if (random_.chance(0.17 * scaleBy(level_ - game_.runner(kBatter).stats.contact, 0.015))) {
            game_.replay().write("SBNT-");
            // The leading runner is the one who is out. Third is empty by the caller's condition,
            // so he can only come from second or first.
            const int leading = game_.isOn(kSecondBase) ? kSecondBase : kFirst;
            game_.putOut(leading, leading + 1, Call::Close);
            // With men on first and second, the out was made at third; the man on first now takes
            // second and the batter first.
            advanceForced(Call::Routine);
            return Outcome::GroundOut;
        }
        game_.replay().write("SBNT");
        // The runners move before the out is entered. It is the first out of the half, so it
        // cannot end the half.
        advanceRunners(1);
        game_.putOut(kBatter, kFirst, Call::Close);
        return Outcome::SacrificeBunt;
    }

    // Balls in play.

    std::optional<Position> aim(std::span<const Direction> directions) {
        return random_.pickWeighted(directions, &Direction::weight).position;
    }

    /// The last argument tells an easy ball from one that is hit deep or hard.
    void hit(std::optional<Position> at, std::string_view type, bool deep = false) {
        // An empty position is written as the pitcher.
        game_.replay().write("HIT", at ? nameOf(*at) : "P", type, deep ? "D" : "E");
    }

    bool fallsIn(double usualChance, const Duel& duel, std::optional<Position> at) {
        return random_.chance(usualChance * duel.hitFactor() * scaleBy(-gloveOf(at), 0.002));
    }

    /// On an error everybody moves up by `bases`.
    bool isMuffed(double usualChance, std::optional<Position> at, int bases) {
        // A better glove lowers the chance. Nothing is changed when this returns false, so the
        // caller goes on to make the out.
        if (!random_.chance(usualChance * scaleBy(-gloveOf(at), 0.025))) return false;
        game_.chargeError(at);
        // The batter goes last, because his base may still be held by a runner until then.
        advanceRunners(bases);
        game_.advance(kBatter, bases);
        return true;
    }

    Outcome putInPlay(const Duel& duel) {
        switch (duel.contact(random_)) {
            case Contact::Grounder: return grounder(duel);
            case Contact::Liner: return liner(duel);
            case Contact::Fly: return fly(duel);
            case Contact::Pop: return pop();
            case Contact::Homerun: break;
        }
        // A home run leaves the switch and lands here. Every entry of the outfield table has a
        // position, so the result can be dereferenced.
        return homerun(*aim(kOutfield), "OF_HR");
    }

    Outcome grounder(const Duel& duel) {
        const std::optional<Position> at = aim(kGrounders);
        if (fallsIn(kGrounderHit * scaleBy(speedOf(kBatter), 0.003), duel, at)) {
            // Most grounders that get through become singles to an outfielder, who is drawn anew.
            // The rest stay in the infield, where only forced runners move up.
            if (!random_.chance(0.2 * scaleBy(speedOf(kBatter), 0.02))) return single(*aim(kOutfield), false);
            hit(aim(kInfieldHits), "IF_HIT", true);
            advanceForced(Call::Close);
            return Outcome::Single;
        }
        hit(at, "IF_GRO", random_.chance(0.35));
        // The fielder was drawn before the hit was decided, so the same man's glove counts for the
        // hit, the error and the out.
        return isMuffed(kGrounderError, at, 1) ? Outcome::GroundOut : groundOut(at);
    }

    Outcome groundOut(std::optional<Position> at) {
        // Kept now, because the outs below take the runner off first.
        const bool forced = game_.isOn(kFirst);
        const bool loaded = forced && game_.isOn(kSecondBase) && game_.isOn(kThird);
        const bool turnsTwo =
            forced && game_.outs() < 2 && random_.chance(kDoublePlay * scaleBy(gloveOf(at) - speedOf(kBatter), 0.008));
        // If a double play has a chance of 0.47, the 0.53 that remain are split by the force:
        // about 0.24 end with the out at second and 0.29 with the out at first.
        const bool takesSecond = turnsTwo || (forced && random_.chance(kForceOut));
        if (takesSecond) game_.putOut(kFirst, kSecondBase, Call::Close);
        if (turnsTwo || !takesSecond) game_.putOut(kBatter, kFirst, Call::Close);

        // A third out made above keeps the runners where they are, so no run scores on an
        // inning-ending double play.
        if (!game_.isHalfOver()) {
            // With the bases loaded the man on third has to go; otherwise he goes a little more
            // than half the time.
            if (loaded || random_.chance(0.55)) game_.advance(kThird, kHome);
            // He moves only if third is free, and without a force only on a ball to the right
            // side. A man on first always finds second empty on the next line: either third was
            // free, or the bases were loaded and everybody moved.
            if (!game_.isOn(kThird) && (forced || at == B1 || at == B2)) game_.advance(kSecondBase, kThird);
            game_.advance(kFirst, kSecondBase);
        }
        game_.advance(kBatter, kFirst);
        return turnsTwo ? Outcome::DoublePlay : Outcome::GroundOut;
    }

    Outcome liner(const Duel& duel) {
        const Position at = *aim(kOutfield);
        if (fallsIn(kLinerHit, duel, at)) {
            return random_.chance(0.26 * duel.gapFactor()) ? extraBases(at) : single(at, true);
        }
        // Half of the liners that are caught reach an outfielder, who may drop them or give a
        // runner time to tag up. The other half go straight at an infielder or the pitcher, and
        // nobody moves.
        if (random_.chance(0.5)) return flyOut(at, false);
        hit(aim(kGrounders), "IF_LD", true);
        return caught();
    }

    Outcome fly(const Duel& duel) {
        const Position at = *aim(kOutfield);
        if (!fallsIn(kFlyHit, duel, at)) return flyOut(at, random_.chance(0.55));
        return random_.chance(0.5 * duel.gapFactor()) ? extraBases(at) : single(at, false);
    }

    Outcome pop() {
        if (random_.chance(0.4)) {
            const Position at = *aim(kFoulPops);
            // The comparison relies on the order of the positions: left and right field must come
            // after the catcher and the infield.
            hit(at, at >= LF ? "OF_FFLY" : "IF_FFLY");
            // A foul pop is always caught; only a fair one can be dropped.
            return caught();
        }
        const std::optional<Position> at = aim(kPops);
        hit(at, "IF_FLY");
        return isMuffed(kCatchError, at, 1) ? Outcome::FlyOut : caught();
    }

    Outcome caught() {
        game_.putOut(kBatter, kFirst, Call::Routine);
        return Outcome::FlyOut;
    }

    Outcome flyOut(Position at, bool deep) {
        hit(at, "OF_FLY", deep);
        if (isMuffed(kCatchError, at, 2)) return Outcome::FlyOut;
        // The batter's out comes before the runners try, so that a third out stops them:
        // `tryForBase` refuses once the half is over.
        caught();
        const int leadBefore = game_.lead();
        tryForBase(kThird, kHome, deep ? 0.97 : 0.45, at);
        // If the man on third held, his base is taken and this attempt is refused.
        if (deep && at != LF) tryForBase(kSecondBase, kThird, 0.6, at);
        // The lead tells whether a run came in. The result of `tryForBase` would not do, since it
        // is also true for a runner thrown out at home.
        return game_.lead() > leadBefore ? Outcome::SacrificeFly : Outcome::FlyOut;
    }

    /// With two out, runners go on contact.
    double headStart() const { return game_.outs() == 2 ? 0.25 : 0; }

    Outcome single(Position at, bool hard) {
        hit(at, "OF_HIT1", hard);
        game_.advance(kThird, kHome);
        // The usual 0.55 becomes 0.8 with two out. The runner stops at third only if he did not
        // try.
        if (!tryForBase(kSecondBase, kHome, 0.55 + headStart(), at)) game_.advance(kSecondBase, kThird);
        // When the man ahead has stopped at third, this attempt is refused and the man on first
        // takes second. The throw from right field is the longest, hence the better chance.
        if (!tryForBase(kFirst, kThird, at == RF ? 0.42 : 0.24, at)) game_.advance(kFirst, kSecondBase);
        game_.advance(kBatter, kFirst);
        return Outcome::Single;
    }

    Outcome extraBases(Position at) {
        // Triples to left are rarer, with a base chance of 0.03 against 0.1.
        if (random_.chance((at == LF ? 0.03 : 0.1) * scaleBy(speedOf(kBatter), 0.04))) {
            // Four in a hundred of these go all the way round instead of becoming triples.
            if (random_.chance(0.04)) return homerun(at, "OF_ISPHR");
            hit(at, "OF_HIT3", true);
            advanceRunners(3);
            game_.advance(kBatter, kThird, Call::Close);
            return Outcome::Triple;
        }
        hit(at, "OF_HIT2", true);
        game_.advance(kThird, kHome);
        game_.advance(kSecondBase, kHome);
        // From first, the usual chance to score is 0.38, or 0.63 with two out.
        if (!tryForBase(kFirst, kHome, 0.38 + headStart(), at)) game_.advance(kFirst, kThird);
        game_.advance(kBatter, kSecondBase);
        return Outcome::Double;
    }

    Outcome homerun(Position at, std::string_view type) {
        hit(at, type, true);
        game_.clearBases();
        return Outcome::Homerun;
    }

    // The order of the draws is part of the result: adding, dropping or moving one changes
    // everything after it for the same seed. Whether a replay is written must therefore never
    // decide whether a number is drawn.
    Random random_;
    // Declared before the scorer, which receives it during construction; members are initialized
    // in the order of declaration.
    int level_;
    Scorer game_;
};

}  // namespace

BoxScore simulate(const Side& home, const Side& away, std::uint64_t seed, bool withReplay) {
    return Simulation(home, away, seed, withReplay).play();
}

}  // namespace server
