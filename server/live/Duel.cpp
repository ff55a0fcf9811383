/*
 * Turns the rating gaps between a batter and a pitcher into chances once, in the constructor, then
 * draws pitches and contacts from them. Nothing in a Duel changes afterwards, so the caller passes
 * in the count with each pitch. InPlay says nothing of how the ball was hit; contact draws that
 * separately.
 */
#include "server/live/Duel.h"

#include <algorithm>
#include <cmath>

#include "server/base/Random.h"

namespace server {
namespace {

// Between equals.
constexpr double kZone = 0.485, kSwing = 0.66, kChase = 0.27;
constexpr double kWhiffInZone = 0.125, kWhiffOnChase = 0.35;
constexpr double kFoulInZone = 0.46, kFoulOnChase = 0.58;
constexpr double kHitBatter = 0.008;
constexpr double kHomerun = 0.029;
constexpr double kGrounder = 0.45, kLiner = 0.22, kFly = 0.25;

// By balls and strikes: a pitcher who is behind comes into the zone, and a batter with two strikes protects it.
constexpr double kZoneByCount[4][3] = {{0.03, -0.04, -0.13}, {0.05, 0, -0.08}, {0.09, 0.05, -0.02}, {0.15, 0.11, 0.08}};
constexpr double kSwingByCount[4][3] = {{0.65, 1.1, 1.32}, {0.9, 1.12, 1.33}, {0.85, 1.15, 1.35}, {0.15, 1, 1.37}};

}  // namespace

double scaleBy(double points, double rate) {
    constexpr double kLimit = 1.4;
    // For small products this is close to exp(points * rate), and the opposite gap gives the
    // reciprocal: 50 points at 0.008 give about 1.48, and -50 about 0.68.
    return std::exp(kLimit * std::tanh(points * rate / kLimit));
}

Duel::Duel(const Stats& batter, const Strategy& batterOrders, const Stats& pitcher, const Strategy& pitcherOrders) {
    const int eye = batter.battingEye - pitcher.control;
    const int contact = batter.contact - pitcher.movement;
    const int placing = batter.contact - (pitcher.movement + pitcher.control) / 2;
    const int power = batter.power - pitcher.oslg;
    const int swinging = lean(batterOrders.bat), challenging = lean(pitcherOrders.ball);

    zone_ = kZone * scaleBy(-eye, 0.0022) + 0.015 * challenging;
    swing_ = kSwing + 0.015 * swinging;
    chase_ = kChase * scaleBy(-eye, 0.005) + 0.015 * swinging;
    // A factor on the whiff chances, not a chance itself: 1 between equals with the usual orders.
    whiff_ = scaleBy(-contact, 0.008) + 0.03 * (swinging - challenging);
    homerun_ = kHomerun * scaleBy(power, 0.022) * (1 + 0.08 * swinging + 0.04 * challenging);
    hitFactor_ = scaleBy(placing, 0.0026);
    gapFactor_ = scaleBy(power, 0.008);
}

Pitch Duel::pitch(Random& random, int balls, int strikes) const {
    // Balls must be 0 to 3 and strikes 0 to 2, as they index the tables directly. Between equals
    // at 3-0, the zone chance is 0.485 + 0.15 = 0.635.
    const bool inZone = random.chance(zone_ + kZoneByCount[balls][strikes]);
    if (!random.chance((inZone ? swing_ : chase_) * kSwingByCount[balls][strikes])) {
        if (inZone) return Pitch::Strike;
        return random.chance(kHitBatter) ? Pitch::HitBatter : Pitch::Ball;
    }
    if (random.chance((inZone ? kWhiffInZone : kWhiffOnChase) * whiff_)) return Pitch::Strike;
    return random.chance(inZone ? kFoulInZone : kFoulOnChase) ? Pitch::Foul : Pitch::InPlay;
}

Contact Duel::contact(Random& random) const {
    if (random.chance(homerun_)) return Contact::Homerun;
    const double roll = random.real();
    if (roll < kGrounder) return Contact::Grounder;
    if (roll < kGrounder + kLiner) return Contact::Liner;
    // The shares stack up to 0.45, 0.67 and 0.92, which leaves 0.08 for pop-ups.
    return roll < kGrounder + kLiner + kFly ? Contact::Fly : Contact::Pop;
}

}  // namespace server
