/*
 * Keeps the pressed cards in one vector sorted by overall, with an index by id that points into
 * it. Overall ranges are found by binary search, and both listing and drawing test the rest of the
 * filter inside that range. The free functions reach the world's shared catalogue and turn an
 * unknown id or club code into a refusal.
 */
#include "server/rules/Catalogue.h"

#include <algorithm>

#include "server/base/World.h"
#include "server/rules/CardPress.h"

namespace server {
namespace {

// Most filters pass a good part of their overall range, so trying at random nearly always saves listing the matches.
constexpr int kBlindTries = 100;
constexpr int kWideningStep = 3;

}  // namespace

const Club& clubOf(World& world, std::string_view code) {
    for (const Club& club : world.tuning<Clubs>().clubs) {
        if (club.code == code) return club;
    }
    throw Refusal{kInvalidParameter};
}

Catalogue::Catalogue(World& world) {
    std::vector<Card> pressed = pressCards(world);
    std::map<int, std::vector<Card*>> byOverall;
    for (Card& card : pressed) byOverall[card.overall].push_back(&card);
    // Reserved in full, since a reallocation would leave the pointers in `byId_` dangling.
    cards_.reserve(pressed.size());
    for (const auto& [overall, cards] : byOverall) {
        for (Card* card : cards) byId_[card->id] = &cards_.emplace_back(std::move(*card));
    }
}

const Card* Catalogue::find(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

std::vector<const Card*> Catalogue::matching(const CardFilter& filter) const {
    std::vector<const Card*> matches;
    for (const Card& card : inRange(filter)) {
        if (filter.matches(card)) matches.push_back(&card);
    }
    return matches;
}

// Takes the filter by value because it widens it: 80 to 85 becomes 77 to 88, then 74 to 91.
// Rejecting misses keeps the odds equal among the matches.
const Card& Catalogue::draw(Random& random, CardFilter filter) const {
    while (true) {
        const std::span<const Card> range = inRange(filter);
        for (int i = 0; i < kBlindTries && !range.empty(); ++i) {
            const Card& card = random.pick(range);
            if (filter.matches(card)) return card;
        }
        // Blind tries can miss a rare match, so it takes the full list to prove that there is
        // none.
        if (const std::vector<const Card*> matches = matching(filter); !matches.empty()) return *random.pick(matches);
        // With every card already in range, widening cannot help: the other conditions exclude
        // them all.
        if (range.size() == cards_.size()) throw std::logic_error("no card matches " + Json(filter).dump());
        filter.minOverall -= kWideningStep;
        filter.maxOverall += kWideningStep;
    }
}

std::span<const Card> Catalogue::inRange(const CardFilter& filter) const {
    const auto first = std::partition_point(cards_.begin(), cards_.end(),
                                            [&](const Card& card) { return card.overall < filter.minOverall; });
    // Searching from `first` gives an empty range, not a reversed one, when the minimum exceeds
    // the maximum.
    return {first, std::partition_point(first, cards_.end(),
                                        [&](const Card& card) { return card.overall <= filter.maxOverall; })};
}

const Catalogue& catalogue(World& world) {
    return world.shared<Catalogue>();
}

const Card& cardOf(World& world, int id) {
    const Card* card = catalogue(world).find(id);
    require(card != nullptr, "NOT_EXIST_PLAYER");
    return *card;
}

const Card& drawCard(World& world, const CardFilter& filter) {
    return catalogue(world).draw(world.random, filter);
}

}  // namespace server
