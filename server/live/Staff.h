#pragma once

#include "server/live/Simulation.h"

namespace server {

/// One pitcher's time on the mound.
struct Outing {
    const Athlete* pitcher = nullptr;
    PlayerLine line;
    /// The pitches that he is good for.
    double stamina = 0;
    /// He came in to protect a narrow lead, and whether his side has been ahead ever since.
    bool saveChance = false, keptLead = false;

    /// The rating points that he has lost by now.
    int fatigue() const;
};

/// The game as the fielding side's manager sees it.
struct Spot {
    int inning = 1, outs = 0, runners = 0;
    /// Negative while his side is behind.
    int lead = 0;
    bool startsInning = false;
};

/// A side's pitchers during a game: who has pitched, when he is relieved and by whom, and what each is credited with.
class Staff {
public:
    /// `level` is the rating that counts as ordinary in this game.
    Staff(const std::vector<Athlete>& pitchers, int level);

    Outing& current() { return outings_.back(); }
    Outing& outing(std::size_t index) { return outings_[index]; }
    std::size_t currentIndex() const { return outings_.size() - 1; }

    /// Before each batter. True when another pitcher has come in.
    bool considerChange(const Spot& spot);
    /// The other side has drawn level.
    void loseLead();

    /// `ofRecord` was pitching when the side went ahead for good.
    void creditWin(std::size_t ofRecord);
    /// At the end of the game, after the win and the loss have been credited.
    std::vector<PlayerLine> close(bool won);

private:
    void bringIn(const Athlete& pitcher, const Spot& spot);
    bool isDone(const Spot& spot) const;
    bool hasPitched(const Athlete& pitcher) const;
    const Athlete* closer() const;
    const Athlete* reliever(const Spot& spot) const;

    const std::vector<Athlete>& pitchers_;
    int level_;
    std::vector<Outing> outings_;
};

}  // namespace server
