/*
 * Keeps the score of a game while it is being simulated, and writes the play-by-play alongside.
 * Each half opens with startHalf and each at-bat with callBatter; the plays then move or retire
 * runners, and endAtBat books the result and passes the turn on. batting_ and fielding_ point to
 * the two dugouts and swap every half. Each runner remembers his batting slot and the pitcher who
 * faced him, so that a later run reaches the right records. finish settles the decisions and hands
 * the box score over, so it is called once, at the end.
 */
#include "server/live/Scorer.h"

#include <utility>

namespace server {
namespace {

// Relies on Outcome listing the hits first, in order of bases: the first is worth 1, Homerun 4,
// and whatever follows 0.
int basesOf(Outcome outcome) {
    return outcome <= Outcome::Homerun ? static_cast<int>(outcome) + 1 : 0;
}

bool isAtBat(Outcome outcome) {
    using enum Outcome;
    return outcome != Walk && outcome != HitByPitch && outcome != SacrificeBunt && outcome != SacrificeFly;
}

int mostValuable(const SideScore& side, int winningHitterId) {
    const auto merit = [&](const PlayerLine& line) {
        const PlayerRecord& r = line.record;
        // One hit in four at-bats, a solo home run, scores 4 + 5 + 4 + 2 - 4 = 11, or 16 if it won
        // the game. Below, pitIp adds a point for each out, not each inning.
        const int batting = 4 * r.batHit + r.bat2b + 2 * r.bat3b + 5 * r.batHr + 4 * r.batRbi + 2 * r.batR +
                            2 * (r.batBb + r.batSb) - r.batAb + (line.playerId == winningHitterId ? 5 : 0);
        return batting + r.pitIp + r.pitK + 4 * (r.pitW + r.pitS) - 4 * r.pitR - (r.pitHit + r.pitBb) / 2;
    };
    const PlayerLine* best = &side.batters.front();
    for (const auto* lines : {&side.batters, &side.pitchers}) {
        for (const PlayerLine& line : *lines) {
            if (merit(line) > merit(*best)) best = &line;
        }
    }
    return best->playerId;
}

}  // namespace

Scorer::Dugout::Dugout(const Side& entered, int level) : side(entered), staff(entered.pitchers, level) {
    // Lines are added in batting order, so one slot number finds both the athlete in side.batters
    // and his line in score.batters.
    for (const Athlete& batter : side.batters) score.batters.push_back({batter.card->id, {.batG = 1}});
}

Scorer::Scorer(const Side& home, const Side& away, int level, bool withReplay)
    : replay_(withReplay), home_(home, level), away_(away, level) {
    replay_.write("START");
    replay_.endLine();
}

std::size_t Scorer::slotAt(Position position) const {
    std::size_t slot = 0;
    while (fielding_->side.batters.at(slot).position != position) ++slot;
    return slot;
}

bool Scorer::startHalf() {
    // Judges the half that has just ended, while batting_ is still its batting side. After a late
    // top half, a negative lead means that the home side is already ahead and need not bat; after
    // a bottom half, any lead decides the game.
    if (inning_ >= kRegularInnings && (bottom_ ? lead() != 0 || inning_ == kMaxInnings : lead() < 0)) return false;
    bottom_ = !bottom_;
    if (!bottom_) ++inning_;
    std::swap(batting_, fielding_);
    batting_->score.innings.push_back(0);
    outs_ = errorsInHalf_ = 0;
    bases_ = {};
    halfHasBegun_ = false;
    replay_.write("INN", inning_, bottom_ ? "D" : "U");
    return true;
}

const Athlete& Scorer::callBatter() {
    const int runners = isOn(kFirst) + isOn(kSecondBase) + isOn(kThird);
    // The change comes before the batter is put on kBatter, so he is charged to the new pitcher,
    // while runners already on base stay charged to the old one. The lead is negated because the
    // staff sees it from the fielding side.
    if (fielding_->staff.considerChange({inning_, outs_, runners, -lead(), !halfHasBegun_})) {
        replay_.write("PITCNG", outing().line.playerId);
    }
    halfHasBegun_ = true;
    bases_[kBatter] = Runner{batting_->due, fielding_->staff.currentIndex()};
    withScoringChance_ = isOn(kSecondBase) || isOn(kThird);
    replay_.write("BAT", runner(kBatter).card->id);
    replay_.writeList("RECORD", batting_->results[batting_->due]);
    return runner(kBatter);
}

void Scorer::count(int balls, int strikes) {
    replay_.write("C", balls, strikes, outs_);
}

void Scorer::advance(int from, int to, Call call) {
    if (!isOn(from)) return;
    // Once the winning run is in, the others pull up.
    while (isWalkOff() && (to == kHome || isOn(to))) --to;
    const Runner runner = *std::exchange(bases_[from], std::nullopt);
    const char* shown = call == Call::Close ? "T" : "F";
    if (from == kBatter) {
        replay_.write("BRUN", to, shown);
    } else {
        replay_.write("RUN", from, to, shown);
    }
    if (to == kHome) {
        scoreRun(runner);
    } else {
        // This replaces whoever stands on the base, so move the leading runners first.
        bases_[to] = runner;
    }
}

void Scorer::putOut(int from, int at, Call call) {
    bases_[from].reset();
    ++outs_;
    ++outing().line.record.pitIp;
    replay_.write("RUNOUT", from, at, call == Call::Close ? "T" : "A");
}

void Scorer::chargeError(std::optional<Position> position) {
    if (position) ++fielding_->score.batters[slotAt(*position)].record.batE;
    ++fielding_->score.errors;
    ++errorsInHalf_;
    errorOnPlay_ = true;
    // The batter must still be at the plate, so charge the error before advancing him.
    bases_[kBatter]->earned = false;
    replay_.write("ERR", position ? nameOf(*position) : "P");
    replay_.write("E");
}

void Scorer::steal(bool safe) {
    PlayerRecord& record = recordOf(bases_[kFirst]->slot);
    replay_.write(safe ? "STL" : "STL-");
    if (safe) {
        ++record.batSb;
        box_.steals.push_back({runner(kFirst).card->id, inning_, bottom_});
        advance(kFirst, kSecondBase, Call::Close);
    } else {
        ++record.batCs;
        putOut(kFirst, kSecondBase, Call::Close);
    }
}

void Scorer::clearBases() {
    // Read now, because the loop empties the plate. The batter comes home last, and runsOnPlay_
    // then holds the full count, 4 with the bases loaded.
    const int batterId = runner(kBatter).card->id;
    for (int base = kThird; base >= kBatter; --base) {
        if (!isOn(base)) continue;
        replay_.write("RUN", base, kHome, "F");
        scoreRun(*std::exchange(bases_[base], std::nullopt));
    }
    box_.homeruns.push_back({batterId, inning_, bottom_, runsOnPlay_});
}

void Scorer::scoreRun(const Runner& runner) {
    ++batting_->score.runs;
    ++batting_->score.innings.back();
    ++runsOnPlay_;
    ++recordOf(runner.slot).batR;
    // The run belongs to the pitcher who let this runner on, even if another is pitching now.
    PlayerRecord& charged = fielding_->staff.outing(runner.outing).line.record;
    ++charged.pitR;
    // But for the errors, the side would be out by now.
    if (runner.earned && outs_ + errorsInHalf_ < kOutsPerHalf) ++charged.pitEr;

    if (lead() == 0) fielding_->staff.loseLead();
    // Runs come in one at a time, so a lead of exactly 1 means that this run broke a tie. Each new
    // lead replaces the earlier decisions, and creditAtBat names the hitter if he earns the run
    // batted in.
    if (lead() == 1) {
        tookLead_ = true;
        box_.winningHitterId = 0;
        winner_ = batting_->staff.currentIndex();
        loser_ = runner.outing;
    }
}

void Scorer::endPlay() {
    if (runsOnPlay_ > 0) replay_.write("SCORE", away_.score.runs, home_.score.runs, batting_->score.innings.back());
    runsOnPlay_ = 0;
    errorOnPlay_ = tookLead_ = false;
    withScoringChance_ = isOn(kSecondBase) || isOn(kThird);
    replay_.endLine();
}

void Scorer::endAtBat(Outcome outcome) {
    // Must come before endPlay, which clears the runs and flags that the credits depend on.
    creditAtBat(outcome);
    if (basesOf(outcome) > 0) replay_.write("H");
    if (outcome == Outcome::Walk) replay_.write("B");
    if (replay_.isOn()) {
        batting_->results[batting_->due].push_back(nameOf(outcome));
        replay_.writeList("RECORD", batting_->results[batting_->due]);
    }
    endPlay();
    batting_->due = (batting_->due + 1) % batting_->side.batters.size();
}

void Scorer::creditAtBat(Outcome outcome) {
    using enum Outcome;
    PlayerRecord& batter = recordOf(batting_->due);
    PlayerRecord& pitcher = outing().line.record;
    const auto both = [](bool happened, int& ofBatter, int& ofPitcher) {
        ofBatter += happened;
        ofPitcher += happened;
    };
    const bool hit = basesOf(outcome) > 0;
    both(isAtBat(outcome), batter.batAb, pitcher.pitAb);
    both(hit, batter.batHit, pitcher.pitHit);
    both(isAtBat(outcome) && withScoringChance_, batter.batRispAb, pitcher.pitRispAb);
    both(hit && withScoringChance_, batter.batRispHit, pitcher.pitRispHit);
    both(outcome == Homerun, batter.batHr, pitcher.pitHr);
    both(outcome == Walk, batter.batBb, pitcher.pitBb);
    both(outcome == Strikeout, batter.batSo, pitcher.pitK);
    batter.bat2b += outcome == Double;
    batter.bat3b += outcome == Triple;
    batter.batGdp += outcome == DoublePlay;
    batter.batSh += outcome == SacrificeBunt;
    batter.batSf += outcome == SacrificeFly;
    pitcher.pitTb += basesOf(outcome);
    batting_->score.hits += hit;
    batting_->score.walks += outcome == Walk;

    // Runs that score on an error or a double play still count for the side, but the batter gets
    // no run batted in and cannot become the winning hitter.
    if (errorOnPlay_ || outcome == DoublePlay) return;
    batter.batRbi += runsOnPlay_;
    if (tookLead_) box_.winningHitterId = batting_->score.batters[batting_->due].playerId;
}

BoxScore Scorer::finish() {
    replay_.write("GAMEOVER");
    const bool decided = lead() != 0;
    Dugout& winners = home_.score.runs > away_.score.runs ? home_ : away_;
    Dugout& losers = &winners == &home_ ? away_ : home_;
    if (decided) {
        winners.staff.creditWin(winner_);
        losers.staff.outing(loser_).line.record.pitL = 1;
    } else {
        // A lead that was later lost may have left a hitter here.
        box_.winningHitterId = 0;
    }
    winners.score.pitchers = winners.staff.close(decided);
    losers.score.pitchers = losers.staff.close(false);
    // The pitchers' lines must be filled in by now, as they compete with the batters; on equal
    // merit the earlier line wins.
    box_.mvpId = mostValuable(winners.score, box_.winningHitterId);
    box_.home = std::move(home_.score);
    box_.away = std::move(away_.score);
    box_.replay = replay_.take();
    return std::move(box_);
}

void addLines(SeasonRecords& season, const SideScore& side) {
    // A player new to the season starts from an empty record, and one who both batted and pitched
    // gets both lines added. Calling this twice for a game would count it twice.
    for (const PlayerLine& line : side.batters) season[line.playerId] += line.record;
    for (const PlayerLine& line : side.pitchers) season[line.playerId] += line.record;
}

}  // namespace server
