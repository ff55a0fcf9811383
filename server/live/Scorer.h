#pragma once

#include "server/live/ReplayWriter.h"
#include "server/live/Staff.h"

namespace server {

/// Base 0 is the batter's box.
inline constexpr int kBatter = 0, kFirst = 1, kSecondBase = 2, kThird = 3, kHome = 4;

/// How a time at bat ended. An error and a fielder's choice are shown as the out that they might have been.
enum class Outcome {
    Single,
    Double,
    Triple,
    Homerun,
    Walk,
    HitByPitch,
    Strikeout,
    GroundOut,
    FlyOut,
    DoublePlay,
    SacrificeBunt,
    SacrificeFly
};
ENUM_NAMES(Outcome, "HIT", "2B", "3B", "HR", "BB", "HBP", "SO", "GO", "FLY", "DP", "SH", "SF")

/// Whether a runner's arrival is close enough for the viewers to show it.
enum class Call { Routine, Close };

/// The state of a game, kept by the rules: it is told what happens, and writes the box score and the play-by-play.
class Scorer {
public:
    Scorer(const Side& home, const Side& away, int level, bool withReplay);

    ReplayWriter& replay() { return replay_; }
    int inning() const { return inning_; }
    int outs() const { return outs_; }
    /// The batting side's; negative while it is behind.
    int lead() const { return batting_->score.runs - fielding_->score.runs; }
    bool isOn(int base) const { return bases_[base].has_value(); }
    bool isWalkOff() const { return bottom_ && inning_ >= kRegularInnings && lead() > 0; }
    bool isHalfOver() const { return outs_ == kOutsPerHalf || isWalkOff(); }

    const Athlete& runner(int base) const { return batting_->side.batters[bases_[base]->slot]; }
    const Athlete& fielder(Position position) const { return fielding_->side.batters[slotAt(position)]; }
    Outing& outing() { return fielding_->staff.current(); }

    /// False when the game is over.
    bool startHalf();
    /// After a change of pitchers, if one is due.
    const Athlete& callBatter();
    void count(int balls, int strikes);

    /// Runners move leading man first.
    void advance(int from, int to, Call call = Call::Routine);
    void putOut(int from, int at, Call call);
    /// Nobody in the field made it when there is no position: the pitcher did.
    void chargeError(std::optional<Position> position);
    void steal(bool safe);
    /// Every runner and the batter score, even beyond the winning run.
    void clearBases();
    /// Ends a play during a time at bat, and the play that ends one.
    void endPlay();
    void endAtBat(Outcome outcome);

    BoxScore finish();

private:
    static constexpr int kOutsPerHalf = 3;

    struct Runner {
        std::size_t slot;
        /// The outing that is charged with his run.
        std::size_t outing;
        bool earned = true;
    };

    struct Dugout {
        Dugout(const Side& entered, int level);

        const Side& side;
        Staff staff;
        SideScore score;
        std::size_t due = 0;
        std::array<std::vector<std::string_view>, 9> results;
    };

    std::size_t slotAt(Position position) const;
    PlayerRecord& recordOf(std::size_t slot) { return batting_->score.batters[slot].record; }
    void scoreRun(const Runner& runner);
    void creditAtBat(Outcome outcome);

    ReplayWriter replay_;
    BoxScore box_;
    Dugout home_, away_;
    Dugout* batting_ = &home_;
    Dugout* fielding_ = &away_;

    int inning_ = 0, outs_ = 0;
    bool bottom_ = true;
    std::array<std::optional<Runner>, kHome> bases_;
    bool halfHasBegun_ = false;
    int errorsInHalf_ = 0;

    bool withScoringChance_ = false, errorOnPlay_ = false, tookLead_ = false;
    int runsOnPlay_ = 0;
    /// The outings of record since the lead last changed.
    std::size_t winner_ = 0, loser_ = 0;
};

}  // namespace server
