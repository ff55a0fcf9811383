/*
 * Rates a card for price and for handedness, gives its display name, and tests it against a draw's
 * filter.
 */
#include "server/rules/Card.h"

#include <algorithm>

#include <fmt/format.h>

namespace server {
namespace {

template <class T>
bool allows(const std::set<T>& allowed, const T& value) {
    return allowed.empty() || allowed.contains(value);
}

}  // namespace

// Integer division makes bands of ten: 78 gives 4, below 50 stays at 1, 100 and up at 7.
int Card::cost() const {
    return std::clamp(overall / 10 - 3, 1, 7);
}

int Card::edgeAgainst(Hand opponent) const {
    const Hand own = isPitcher() ? throwHand : battingHand;
    // A switch hitter cancels the edge, whichever side asks.
    if (own == Hand::Switch || opponent == Hand::Switch) return 0;
    // Like against like favours the pitcher.
    return (own == opponent) == isPitcher() ? platoon : -platoon;
}

std::string Card::fullName() const {
    return fmt::format("`{:02}{} {}", year % 100, seasonCode(), name);
}

bool CardFilter::matches(const Card& card) const {
    return card.overall >= minOverall && card.overall <= maxOverall && allows(roles, card.role) &&
           allows(types, card.type) && allows(years, card.year) && allows(teamCodes, card.teamCode) &&
           !excludedPersons.contains(card.personId);
}

}  // namespace server
