#pragma once

#include <string>

namespace dugout {

class JSONNode;

// A set bonus of the first team. Year, club and grade say which; an empty grade is no deck at all.
struct Deck {
    // From the widest condition to the narrowest.
    enum class Type { ANY_YEAR = 1, YEAR, CLUB_AND_YEAR };

    Deck() = default;
    // From the "deckYear", "deckTeamCode" and "deckGrade" of a roster or of a stored one.
    explicit Deck(const JSONNode& node);

    Type getType() const;
    bool operator==(const Deck& other) const {
        return year == other.year && teamCode == other.teamCode && grade == other.grade;
    }

    std::string name;  // Name and stat come from the deck script.
    int stat = 0;
    int year = 0;
    std::string teamCode;
    std::string grade;
    int overall = 0;  // The team's overall under this deck, once somebody has tried it on.
};

}  // namespace dugout
