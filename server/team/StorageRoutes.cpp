/*
 * Keeps copies of a team's line-up in numbered slots, some of which must first be opened for cash.
 * Every request goes through placesOf, which pairs the prices in the data file with the team's
 * saved slots. A Place refers to the saved slot itself, so what save and extend write through it
 * is kept.
 */
#include "server/http/Routes.h"
#include "server/rules/Lineups.h"
#include "server/rules/Wire.h"
#include "server/rules/Words.h"
#include "server/team/OfficeTuning.h"

namespace server {
namespace {

struct Slot {
    bool bought = false;
    std::string memo;
    // Empty until the first save, which is what placeJson reports as "EMPTY" and load refuses.
    std::optional<Lineup> lineup;
    FIELDS(bought, memo, lineup)
};

struct Storage {
    static constexpr auto kKind = "rosterStorage";
    int id = 0;
    std::vector<Slot> slots;
    FIELDS(id, slots)
};

/// A slot with what the data file says of it.
struct Place {
    int no;
    int cash;
    // Refers into Storage::slots and is valid until that vector grows, so placesOf resizes it
    // before taking references.
    Slot& slot;

    bool isOpen() const { return cash == 0 || slot.bought; }
};

std::vector<Place> placesOf(World& world, const Team& team) {
    const std::vector<int>& prices = world.tuning<OfficeTuning>().storageCash;
    std::vector<Slot>& slots = world.of<Storage>(team.id).slots;
    // Grows but does not shrink: with 5 saved slots and 3 prices, 3 places are listed and the
    // other 2 slots stay saved.
    slots.resize(std::max(slots.size(), prices.size()));
    std::vector<Place> places;
    for (std::size_t i = 0; i < prices.size(); ++i) places.push_back({static_cast<int>(i) + 1, prices[i], slots[i]});
    return places;
}

Place requestedPlace(World& world, const Team& team, const Request& request) {
    const std::vector<Place> places = placesOf(world, team);
    // Numbers start at 1, so "no" 3 is index 2. The Place is copied out of the local list, but its
    // slot is still the saved one.
    return places[request.integer("no", 1, static_cast<int>(places.size())) - 1];
}

Json placeJson(const Place& place) {
    const Deck deck = place.slot.lineup ? place.slot.lineup->deck : Deck{};
    const char* openStatus = place.slot.lineup ? "OK" : "EMPTY";
    return {{"no", place.no},
            {"name", place.slot.memo},
            {"deckYear", deck.year},
            {"deckTeamCode", deck.teamCode},
            {"deckGrade", deck.grade},
            {"extendCash", place.cash},
            {"status", place.isOpen() ? openStatus : "EXTENDABLE"}};
}

Json listSlots(World& world, Team& me, const Request&) {
    return Json::array(placesOf(world, me), placeJson);
}

Json save(World& world, Team& me, const Request& request) {
    const Place place = requestedPlace(world, me, request);
    require(place.isOpen());
    // Read before the line-up is stored, so a refused memo leaves the slot unchanged. The minimum
    // of 0 allows an empty one.
    place.slot.memo = readPublicText(world, request, "memo", 0, world.tuning<OfficeTuning>().maxMemoLength,
                                     "INVALID_ROSTER_STORAGE_MEMO_LENGTH");
    place.slot.lineup = rosterOf(world, me).lineup;
    return listSlots(world, me, request);
}

Json load(World& world, Team& me, const Request& request) {
    // A copy, so that the change to nextSpNo below does not reach the stored line-up.
    std::optional<Lineup> stored = requestedPlace(world, me, request).slot.lineup;
    require(stored.has_value());
    // Checked again on loading, because the roster may have changed since the line-up was saved.
    require(isValidLineup(world, me, *stored), "INVALID_ROSTER");
    Lineup& lineup = rosterOf(world, me).lineup;
    // Whose turn it is in the rotation belongs to the season, not to the stored line-up.
    stored->nextSpNo = lineup.nextSpNo;
    lineup = *stored;
    return {{"roster", rosterJson(world, me)}};
}

Json extend(World& world, Team& me, const Request& request) {
    const Place place = requestedPlace(world, me, request);
    // Refuses slots that are free or already bought, so that nobody pays for an open one.
    require(!place.isOpen());
    // Paying comes first, so a payment that is refused leaves the slot closed.
    pay(world, me, {.cash = place.cash});
    place.slot.bought = true;
    return {{"team", teamJson(world, me)}, {"slots", listSlots(world, me, request)}};
}

const Routes routes{
    {GET, "/rosterStorages", listSlots},
    {POST, "/rosterStorages/{no}/save", save},
    {POST, "/rosterStorages/{no}/load", load},
    {POST, "/rosterStorages/{no}/extend", extend},
};

}  // namespace
}  // namespace server
