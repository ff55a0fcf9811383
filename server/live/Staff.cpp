/*
 * Manages one side's pitchers, from the starter's first pitch to the credits in the box score.
 * Before a batter, `considerChange` first looks for a closer to protect a narrow lead, then asks
 * whether the current man is spent and who should follow him. Each change appends an outing, so
 * the first entry is the starter's and the last is the current pitcher's. The win and the loss
 * must be entered before `close`, which withholds saves and holds from pitchers who have either.
 */
#include "server/live/Staff.h"

#include <algorithm>

#include "server/live/Duel.h"

namespace server {
namespace {

constexpr double kStarterPitches = 95, kRelieverPitches = 30;
constexpr double kTiresFrom = 0.75;
constexpr double kFreshEnoughToClose = 0.7;
constexpr int kNarrowLead = 3, kRout = 5;
constexpr int kStarterOutsForWin = 15, kQualityOuts = 18, kQualityRuns = 3, kLongSaveOuts = 9;

// A narrow lead, or the tying run on deck.
bool isSaveChance(const Spot& spot) {
    // With the bases empty a lead of up to 3 counts, with the bases loaded one of up to 5.
    return spot.lead > 0 && spot.lead <= std::max(kNarrowLead, spot.runners + 2);
}

double worthToday(const Athlete& pitcher) {
    return (pitcher.stats.movement + pitcher.stats.control + pitcher.stats.oslg) * pitcher.freshness;
}

}  // namespace

int Outing::fatigue() const {
    constexpr double kPointsWhenSpent = 7;
    // With a stamina of 100, he loses nothing up to 75 pitches, 4 points at 90 and 7 at 100. It
    // goes on rising beyond that.
    return static_cast<int>(std::max(line.pitches / stamina - kTiresFrom, 0.0) / (1 - kTiresFrom) * kPointsWhenSpent);
}

Staff::Staff(const std::vector<Athlete>& pitchers, int level) : pitchers_(pitchers), level_(level) {
    // Nobody pitches twice, so there are at most as many outings as pitchers, and adding one never
    // moves the others in memory.
    outings_.reserve(pitchers.size());
    bringIn(pitchers.at(0), {});
}

void Staff::bringIn(const Athlete& pitcher, const Spot& spot) {
    // The first man brought in is the starter, so this has to be read before his outing is added.
    const double usual = outings_.empty() ? kStarterPitches : kRelieverPitches;
    outings_.push_back({.pitcher = &pitcher,
                        .line = {.playerId = pitcher.card->id, .record = {.pitG = 1}},
                        .stamina = usual * scaleBy(pitcher.stats.stamina - level_, 0.005) * pitcher.freshness,
                        .saveChance = isSaveChance(spot),
                        .keptLead = spot.lead > 0});
}

bool Staff::considerChange(const Spot& spot) {
    const Outing& now = current();
    // A new pitcher stays at least until he has thrown a pitch.
    if (now.line.pitches == 0) return false;

    const Athlete* next = nullptr;
    // A starter who has allowed no run is not taken out for the closer, though he still can be
    // when he tires.
    const bool shutout = outings_.size() == 1 && now.line.record.pitR == 0;
    if (spot.startsInning && isSaveChance(spot) && !shutout && now.pitcher != &pitchers_.back()) next = closer();
    // The bool counts as 1: the regular closer with `cp` may come in from the eighth inning,
    // anybody else from the ninth.
    if (next && spot.inning < kRegularInnings - (next == &pitchers_.back() && next->strategy.cp)) next = nullptr;
    if (!next && isDone(spot)) next = reliever(spot);
    if (next) bringIn(*next, spot);
    return next != nullptr;
}

bool Staff::isDone(const Spot& spot) const {
    const Outing& now = outings_.back();
    const int patience = lean(now.pitcher->strategy.pit);
    const double used = now.line.pitches / now.stamina - 0.08 * patience;
    const bool starts = outings_.size() == 1;
    // A change is easiest between innings, and is put off while nobody is on base.
    if (used >= (spot.startsInning ? (starts ? 0.9 : 0.6) : spot.runners > 0 ? 1 : 1.15)) return true;
    // Runs alone can also drive him out, but only with somebody on base.
    return spot.runners > 0 && now.line.record.pitR >= (starts ? 6 : 3) + patience;
}

bool Staff::hasPitched(const Athlete& pitcher) const {
    return std::any_of(outings_.begin(), outings_.end(), [&](const Outing& o) { return o.pitcher == &pitcher; });
}

const Athlete* Staff::closer() const {
    // Goes backwards, so the regular closer is asked first and then the relievers with `cp`.
    for (auto pitcher = pitchers_.rbegin(); pitcher != pitchers_.rend(); ++pitcher) {
        const bool closes = pitcher == pitchers_.rbegin() || pitcher->strategy.cp;
        if (closes && pitcher->freshness >= kFreshEnoughToClose && !hasPitched(*pitcher)) return &*pitcher;
    }
    return nullptr;
}

// The best who is left when it matters, else the weakest of the rested; the closer only as the last man.
const Athlete* Staff::reliever(const Spot& spot) const {
    // From the fifth inning on, between two runs behind and four ahead.
    const bool matters = spot.inning > kRegularInnings / 2 && spot.lead > -kNarrowLead && spot.lead < kRout;
    const auto merit = [&](const Athlete& pitcher) {
        // The second formula comes down to freshness divided by the sum of the ratings: of two
        // equally rested men the weaker one is taken, and tired men drop back.
        return matters ? worthToday(pitcher)
                       : pitcher.freshness * pitcher.freshness / std::max(worthToday(pitcher), 1.0);
    };
    const Athlete* choice = nullptr;
    for (const Athlete& pitcher : std::span(pitchers_).first(pitchers_.size() - 1)) {
        if (!hasPitched(pitcher) && (!choice || merit(pitcher) > merit(*choice))) choice = &pitcher;
    }
    // Null when everybody has pitched; the current man then has to go on.
    return choice || hasPitched(pitchers_.back()) ? choice : &pitchers_.back();
}

void Staff::loseLead() {
    Outing& now = current();
    if (now.saveChance && now.keptLead) now.line.record.pitBs = 1;
    // Cleared for good, so one outing blows at most one save and can no longer earn a save or a
    // hold.
    now.keptLead = false;
}

void Staff::creditWin(std::size_t ofRecord) {
    auto winner = outings_.begin() + static_cast<std::ptrdiff_t>(ofRecord);
    // `pitIp` counts outs, so a starter needs five innings. Without them the win goes to a
    // reliever, if there was one.
    if (ofRecord == 0 && winner->line.record.pitIp < kStarterOutsForWin && outings_.size() > 1) {
        // Six outs with one run make 4 and beat three outs without a run.
        const auto merit = [](const Outing& o) { return o.line.record.pitIp - 2 * o.line.record.pitR; };
        winner = std::max_element(winner + 1, outings_.end(),
                                  [&](const Outing& a, const Outing& b) { return merit(a) < merit(b); });
    }
    winner->line.record.pitW = 1;
}

std::vector<PlayerLine> Staff::close(bool won) {
    std::vector<PlayerLine> lines;
    for (Outing& outing : outings_) {
        PlayerRecord& record = outing.line.record;
        const bool protectedLead = outing.keptLead && record.pitIp > 0 && record.pitW == 0 && record.pitL == 0;
        // Still empty only for the starter, who therefore never gets a save, even when he is also
        // the last man.
        if (lines.empty()) {
            record.pitQs = record.pitIp >= kQualityOuts && record.pitEr <= kQualityRuns;
        } else if (&outing == &outings_.back()) {
            record.pitS = won && protectedLead && (outing.saveChance || record.pitIp >= kLongSaveOuts);
        } else {
            record.pitH = protectedLead && outing.saveChance;
        }
        lines.push_back(outing.line);
    }
    return lines;
}

}  // namespace server
