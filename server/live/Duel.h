#pragma once

#include "server/rules/Player.h"

namespace server {

class Random;

enum class Pitch { Ball, Strike, Foul, HitBatter, InPlay };

enum class Contact { Grounder, Liner, Fly, Pop, Homerun };

/// The odds of one batter against one pitcher. Only differences of ratings count, so that every league plays the
/// same baseball.
class Duel {
public:
    Duel(const Stats& batter, const Strategy& batterOrders, const Stats& pitcher, const Strategy& pitcherOrders);

    Pitch pitch(Random& random, int balls, int strikes) const;
    Contact contact(Random& random) const;

    /// Scale the chance that a ball in play falls in, and that a hit goes for extra bases.
    double hitFactor() const { return hitFactor_; }
    double gapFactor() const { return gapFactor_; }

private:
    double zone_, swing_, chase_, whiff_, homerun_, hitFactor_, gapFactor_;
};

/// How far an order is from the usual one: -2 to 2.
constexpr int lean(int order) {
    return order - Strategy{}.bat;
}

/// What so many rating points multiply a chance by, at `rate` a point. It flattens out towards a factor of four.
double scaleBy(double points, double rate);

}  // namespace server
