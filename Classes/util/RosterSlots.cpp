/*
 * Pairs the places of a roster with their layout keys and players, one list for the fielders and
 * the next starter, another for the pitchers. The slots hold bare pointers and own nothing, so the
 * players must outlive them.
 */
#include "util/RosterSlots.h"

#include "model/Roster.h"

namespace dugout {

std::vector<RosterSlot> getFielderSlots(const Roster& roster) {
    // In the order of RosterPosition.
    constexpr const char* kKeys[] = {"c", "b1", "b2", "b3", "ss", "lf", "cf", "rf", "dh"};
    std::vector<RosterSlot> slots;
    for (const PosPlayerId& starter : roster.startings) {
        // The cast to an unsigned type lets one comparison reject positions past the last key and
        // negative ones alike.
        const auto position = static_cast<size_t>(starter.position);
        const auto player = roster.getPlayer(starter.playerId);
        if (player && position < std::size(kKeys)) slots.push_back({kKeys[position], player.get()});
    }
    if (const auto pitcher = roster.getStartingPitcher()) slots.push_back({"sp", pitcher.get()});
    return slots;
}

std::vector<RosterSlot> getPitcherSlots(const Roster& roster) {
    std::vector<RosterSlot> slots;
    const auto add = [&](const std::string& prefix, const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) {
            // The number comes from the index in the list, so an absent player leaves a gap:
            // without the second starter, "sp1" is followed by "sp3".
            if (const auto player = roster.getPlayer(ids[i]))
                slots.push_back({prefix + std::to_string(i + 1), player.get()});
        }
    };
    add("sp", roster.spIds);
    add("rp", roster.rpIds);
    add("cp", roster.cpIds);
    return slots;
}

}  // namespace dugout
