/*
 * Reads a deck's condition from JSON and classifies how narrow it is.
 */
#include "model/Deck.h"

#include "model/Parsing.h"

namespace dugout {

Deck::Deck(const JSONNode& node)
    : year(node["deckYear"].asInt()), teamCode(readText(node, "deckTeamCode")), grade(readText(node, "deckGrade")) {}

Deck::Type Deck::getType() const {
    // Tested first: without a year, a club code makes no difference.
    if (year <= 0) return Type::ANY_YEAR;
    return teamCode.empty() ? Type::YEAR : Type::CLUB_AND_YEAR;
}

}  // namespace dugout
