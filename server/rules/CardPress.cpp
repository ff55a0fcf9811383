/*
 * Builds the whole card set by simulating careers: for every club and seat, one invented person
 * follows another until the years run out. A person is made once, with the traits that last a
 * career, and each year's rolled level then yields one to four cards from that blank. All
 * randomness comes from one generator with a constant seed, so the order and number of draws are
 * part of the result: one draw more or less shifts everything rolled after it.
 */
#include "server/rules/CardPress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Names.h"

namespace server {
namespace {

using enum Role;

constexpr std::uint64_t kSeed = 19950415;

// Every club fills these seats in every year, one career after another.
constexpr Role kSeats[] = {C,  C,  B1, B1, B2, B2, B3, B3, SS, SS, OF, OF, OF,
                           OF, SP, SP, SP, SP, SP, SP, RP, RP, RP, RP, RP, CP};

// The floor must stay above the largest sideline penalty: a df of 32 less 18 leaves 14, while a
// fielding of 0 would mean that he cannot play there.
constexpr int kLowestRating = 32;
constexpr int kHighestRating = 115;
// The other side's ratings: a pitcher's batting, a fielder's pitching.
constexpr int kOffSideRating = 30;

// A level from the first number on earns the card type, which is pressed at that level plus the
// bonus. A peak year at 77 gives a Normal at 77, a Special at 85, a Monster at 93 and, three times
// in ten, a Season at 81.
constexpr int kSeasonFrom = 64, kSeasonBonus = 4;
constexpr double kSeasonShare = 0.3;
constexpr int kSpecialFrom = 68, kSpecialBonus = 8;
constexpr int kMonsterFrom = 77, kMonsterBonus = 16;

// How a role's ratings lie around the player's level, and where else he may have learnt to field.
struct Mould {
    Stats leaning;
    std::vector<Role> sidelines;
};

const Mould& mouldOf(Role role) {
    static const std::map<Role, Mould> moulds{
        {C, {{.contact = -1, .power = 2, .speed = -12, .df = 7}, {B1}}},
        {B1, {{.power = 8, .speed = -10, .df = -6}, {B3, OF}}},
        {B2, {{.contact = 3, .power = -8, .speed = 5, .df = 5}, {SS, B3}}},
        {B3, {{.power = 4, .speed = -5}, {B1, B2}}},
        {SS, {{.power = -8, .speed = 7, .df = 10}, {B2, B3}}},
        {OF, {{.contact = 1, .speed = 5, .df = -3}, {B1}}},
        {SP, {{.movement = -2, .oslg = -1, .stamina = 12}, {}}},
        {RP, {{.movement = 3, .control = 1, .oslg = 2, .stamina = -16}, {}}},
        {CP, {{.movement = 5, .oslg = 2, .mt = 6, .stamina = -24}, {}}},
    };
    return moulds.at(role);
}

// The first test that fits wins, so power outranks speed and speed outranks fielding. With power
// 2, speed -12 and df 7 he ends at Bottom.
BattingPreference preferenceOf(const Stats& leaning) {
    if (leaning.power >= 5) return BattingPreference::CleanUp;
    if (leaning.speed + leaning.battingEye >= 8) return BattingPreference::Top;
    return leaning.df >= 4 ? BattingPreference::Bottom : BattingPreference::Any;
}

// What stays the same through a career.
struct Person {
    Card blank;
    Stats leaning;
    std::map<Role, int> fieldingPenalties;
    std::vector<std::pair<const char*, int>> pitchEdges;
};

class Press {
public:
    explicit Press(World& world)
        : clubs_(world.tuning<Clubs>()), names_(world.tuning<Names>()), constants_(world.tuning<Constants>()) {}

    std::vector<Card> run() {
        for (std::size_t club = 0; club < clubs_.clubs.size(); ++club) {
            for (std::size_t seat = 0; seat < std::size(kSeats); ++seat) {
                // The returned last year plus one starts the successor, which leaves no gap and no
                // overlap in the seat.
                for (int year = clubs_.firstYear; year <= clubs_.lastYear;) year = pressCareer(club, seat, year) + 1;
            }
        }
        return std::move(cards_);
    }

private:
    // Returns the career's last year.
    int pressCareer(std::size_t club, std::size_t seat, int firstYear) {
        const Person person = invent(clubs_.clubs[club], kSeats[seat]);
        const int lastYear = std::min(firstYear + random_.between(2, 8), clubs_.lastYear);
        const int peakYear = random_.between(firstYear, lastYear);
        const int talent = roll(66, 8);
        for (int year = firstYear; year <= lastYear; ++year) {
            // Each year away from the peak costs 2.5 on average: talent 70 three years off centres
            // on 62.5. No level falls under 41.
            const int level = std::max(roll(talent - 2.5 * std::abs(year - peakYear), 2.5), 41);
            // Club, year, seat and type each have their own digits: club index 0, seven years
            // after the first, seat 3 and Monster give 107033. That holds for up to 100 years and
            // 100 seats.
            const int baseId = static_cast<int>(((club + 1) * 100 + year - clubs_.firstYear) * 1000 + seat * 10);
            press(person, baseId, year, CardType::Normal, level);
            if (level >= kSeasonFrom && random_.chance(kSeasonShare)) {
                press(person, baseId, year, CardType::Season, level + kSeasonBonus);
            }
            if (year != peakYear) continue;
            if (level >= kSpecialFrom) press(person, baseId, year, CardType::Special, level + kSpecialBonus);
            if (level >= kMonsterFrom) press(person, baseId, year, CardType::Monster, level + kMonsterBonus);
        }
        return lastYear;
    }

    Person invent(const Club& club, Role role) {
        Person person{.leaning = mouldOf(role).leaning};
        for (const Stat& stat : kStats) person.leaning.*stat.value += roll(0, 5);

        Card& card = person.blank;
        card.personId = ++lastPersonId_;
        card.teamCode = club.code;
        card.role = role;
        // Draws again until the name is new, so the name data must offer at least as many names as
        // there are persons.
        do card.name = names_.person(random_);
        while (!usedNames_.insert(card.name).second);
        card.imgPath = fmt::format("photo/{}_{:02}.png", club.code, random_.between(0, clubs_.faces - 1));
        card.platoon = random_.between(0, 4);
        const bool mayThrowLeft = role == B1 || role >= OF;
        if (mayThrowLeft && random_.chance(0.28)) card.throwHand = Hand::Left;
        if (card.throwHand == Hand::Left || random_.chance(0.2)) {
            card.battingHand = Hand::Left;
        } else if (random_.chance(0.05)) {
            card.battingHand = Hand::Switch;
        }
        card.isPitcher() ? teachPitching(person) : teachFielding(person);
        return person;
    }

    void teachFielding(Person& person) {
        person.blank.preference = preferenceOf(person.leaning);
        person.fieldingPenalties[person.blank.role] = 0;
        for (const Role sideline : mouldOf(person.blank.role).sidelines) {
            if (random_.chance(0.55)) person.fieldingPenalties[sideline] = random_.between(6, 18);
        }
    }

    void teachPitching(Person& person) {
        if (random_.chance(0.15)) person.blank.delivery = random_.chance(0.4) ? Delivery::Underhand : Delivery::Sidearm;
        std::array breaking{"슬라이더", "커브", "체인지업", "포크", "싱커", "커터"};
        // After the shuffle the first `count` entries are distinct pitches in random order; an SP
        // gets one more than the others.
        random_.shuffle(breaking);
        person.pitchEdges.emplace_back("직구", random_.between(0, 12));
        const int count = random_.between(1, 2) + (person.blank.role == SP);
        for (int i = 0; i < count; ++i) person.pitchEdges.emplace_back(breaking[i], random_.between(-14, 8));
    }

    void press(const Person& person, int baseId, int year, CardType type, int level) {
        Card& card = cards_.emplace_back(person.blank);
        card.id = baseId + static_cast<int>(type);
        card.year = year;
        card.type = type;
        for (const Stat& stat : kStats) {
            int& rating = card.stats.*stat.value;
            rating = kOffSideRating;
            // Skipped before the roll, so the off side stays at 30 and uses up no draw.
            if (stat.ofPitcher != card.isPitcher()) continue;
            rating = std::clamp(roll(level + person.leaning.*stat.value, 2), kLowestRating, kHighestRating);
        }
        card.overall = constants_.overall(card.stats, card.isPitcher());
        // Empty for a pitcher, whose role would fall outside the six entries of `fielding`.
        for (const auto& [role, penalty] : person.fieldingPenalties) {
            card.fielding[static_cast<std::size_t>(role)] = card.stats.df - penalty;
        }
        for (const auto& [name, edge] : person.pitchEdges) {
            if (!card.pitches.empty()) card.pitches += ',';
            // Fifteen points make a grade: movement 70 with edge 5 gives 45 / 15 = 3, an A. A sum
            // of movement and edge under 45 is D, from 90 on S.
            card.pitches.append(name).append({'|', "DCBAS"[std::clamp((card.stats.movement + edge - 30) / 15, 0, 4)]});
        }
    }

    int roll(double mean, double deviation) { return static_cast<int>(std::lround(random_.around(mean, deviation))); }

    const Clubs& clubs_;
    const Names& names_;
    const Constants& constants_;
    Random random_{kSeed};
    std::set<std::string> usedNames_;
    int lastPersonId_ = 0;
    std::vector<Card> cards_;
};

}  // namespace

std::vector<Card> pressCards(World& world) {
    return Press(world).run();
}

}  // namespace server
