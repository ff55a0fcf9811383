#pragma once

#include <string>
#include <vector>

namespace dugout {

class Roster;
struct TeamPlayer;

// A place of the first team under the name that layouts know it by, and who holds it.
struct RosterSlot {
    std::string key;
    TeamPlayer* player;
};

// "c", "b1", "b2", "b3", "ss", "lf", "cf", "rf", "dh", and "sp" for the next starter. Empty places are left out.
std::vector<RosterSlot> getFielderSlots(const Roster& roster);
// "sp1", "sp2"..., "rp1"..., "cp1"...
std::vector<RosterSlot> getPitcherSlots(const Roster& roster);

}  // namespace dugout
