#pragma once

#include "server/rules/Stats.h"

namespace server {

/// The numbers are those that the rule scripts see.
enum class CardType { Normal, Season, Special, Monster };
ENUM_NAMES(CardType, "N", "J", "S", "M")

/// What a player is best at.
enum class Role { C, B1, B2, B3, SS, OF, SP, RP, CP };
ENUM_NAMES(Role, "C", "B1", "B2", "B3", "SS", "OF", "SP", "RP", "CP")

/// Where a batter stands in a line-up.
enum class Position { C, B1, B2, B3, SS, LF, CF, RF, DH };
ENUM_NAMES(Position, "C", "B1", "B2", "B3", "SS", "LF", "CF", "RF", "DH")

enum class Hand { Right, Left, Switch };
ENUM_NAMES(Hand, "R", "L", "S")

enum class Delivery { Overhand, Underhand, Sidearm };
ENUM_NAMES(Delivery, "O", "U", "S")

enum class BattingPreference { Top, CleanUp, Bottom, Any };
ENUM_NAMES(BattingPreference, "UP", "CU", "DN", "BAL")

/// The fielding role that covers a position other than DH.
constexpr Role roleAt(Position position) {
    return position >= Position::LF ? Role::OF : static_cast<Role>(position);
}

/// One season of one invented player, as printed. The wire calls its id "playerId".
struct Card {
    int id = 0;
    /// Shared by all the cards of one person.
    int personId = 0;
    CardType type = CardType::Normal;
    int year = 0;
    std::string teamCode;
    std::string name;
    std::string imgPath;
    Role role = Role::C;
    Hand throwHand = Hand::Right;
    Hand battingHand = Hand::Right;
    Delivery delivery = Delivery::Overhand;
    BattingPreference preference = BattingPreference::Any;
    Stats stats;
    int overall = 0;
    /// By Role, from C to OF. 0 where he cannot play.
    std::array<int, 6> fielding{};
    /// Points that he gains against an opponent of the hand that suits him, and loses against the other.
    int platoon = 0;
    /// "직구|A,커브|C"
    std::string pitches;

    bool isPitcher() const { return role >= Role::SP; }
    bool canPlay(Position position) const {
        return !isPitcher() && (position == Position::DH || fieldingAt(roleAt(position)) > 0);
    }
    int fieldingAt(Role fieldingRole) const { return fielding[static_cast<std::size_t>(fieldingRole)]; }
    std::string_view seasonCode() const { return type == CardType::Season ? "S" : ""; }

    /// The band of the overall, 1 to 7, by which cards are priced.
    int cost() const;
    /// What `platoon` adds to contact and power, or to control, movement and oslg, against that hand.
    int edgeAgainst(Hand opponent) const;
    /// "`07 김민준"
    std::string fullName() const;
};

/// Which cards a draw may give. An empty set allows everything.
struct CardFilter {
    int minOverall = 0;
    int maxOverall = 999;
    std::set<CardType> types;
    std::set<Role> roles;
    std::set<std::string> teamCodes;
    std::set<int> years;
    std::set<int> excludedPersons;
    FIELDS(minOverall, maxOverall, types, roles, teamCodes, years, excludedPersons)

    bool matches(const Card& card) const;
};

}  // namespace server
