/*
 * Computes a card's overall and upgrade step from the tuned numbers, and assembles the constants
 * object for the client.
 */
#include "server/rules/Constants.h"

#include <cmath>

#include "server/base/World.h"
#include "server/rules/Catalogue.h"

namespace server {

// Only the five ratings of the side asked for count, so the other side's never pull the overall
// down. The sum stays in integers until the scaling.
int Constants::overall(const Stats& stats, bool ofPitcher) const {
    const int sum = ofPitcher
                        ? stats.movement * movementWeight + stats.control * controlWeight + stats.oslg * oslgWeight +
                              stats.mt * mtWeight + stats.stamina * staminaWeight
                        : stats.contact * contactWeight + stats.power * powerWeight +
                              stats.battingEye * battingEyeWeight + stats.speed * speedWeight + stats.df * dfWeight;
    // In single precision, as the client has it: halves would round differently otherwise.
    return static_cast<int>(std::round(static_cast<float>(sum) * static_cast<float>(weightScale)));
}

int Constants::upgradeStat(CardType type) const {
    // Without a default, compilers can warn when a new type is not handled.
    switch (type) {
        case CardType::Season: return upgradeStatSeason;
        case CardType::Special: return upgradeStatSpecial;
        case CardType::Monster: return upgradeStatMonster;
        case CardType::Normal: break;
    }
    return upgradeStatNormal;
}

Json constantsJson(World& world) {
    const Constants& constants = world.tuning<Constants>();
    const Clubs& clubs = world.tuning<Clubs>();
    Json json = constants.client;
    const Json shared = constants;
    for (const auto& [key, value] : shared.members()) {
        // `client` is already the base of the reply; appended, it would appear a second time,
        // nested in itself.
        if (key != "client") json.append(key, value);
    }
    Json years = Json::array();
    // Newest first.
    for (int year = clubs.lastYear; year >= clubs.firstYear; --year) years.push(year);
    return json.merge({{"filterYears", years}, {"filterTeamCodes", Json::array(clubs.clubs, &Club::code)}});
}

}  // namespace server
