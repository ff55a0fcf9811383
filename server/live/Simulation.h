#pragma once

#include "server/live/BoxScore.h"
#include "server/rules/Player.h"

namespace server {

/// A player as he takes the field.
struct Athlete {
    const Card* card = nullptr;
    /// With everything that holds for the whole game, his ALWAYS skills included.
    Stats stats;
    /// From 1 to 5: `bat` from waiting to swinging away, `bunt` and `run` from never to often, `pit` from a quick
    /// change to a long outing, `ball` from nibbling to challenging, `check` from ignoring a runner to holding him
    /// close. A reliever with `cp` closes when the closer cannot, and a closer with it comes in an inning early.
    Strategy strategy;
    std::vector<const Skill*> skills;
    bool isKeyPlayer = false;

    Position position = Position::DH;
    int fielding = 0;
    /// The share of his usual pitches that a pitcher has in him today.
    double freshness = 1;
};

struct Side {
    std::array<Athlete, 9> batters;
    /// The starter, the relievers, and last the closer.
    std::vector<Athlete> pitchers;
};

inline constexpr int kRegularInnings = 9, kMaxInnings = 12;

/// Plays a game pitch by pitch. It depends on nothing but the sides and the seed.
BoxScore simulate(const Side& home, const Side& away, std::uint64_t seed, bool withReplay);

}  // namespace server
