#pragma once

#include "model/YearGroups.h"

namespace dugout {

// The years of the players that rewards hand out. A new option holds the stored choice.
class YearSelectOption : public YearGroups {
public:
    YearSelectOption() { loadYears({}); }

    void save() const { saveYears({}); }
    // Switches every group on, in the settings too.
    void reset() {
        year90 = year95 = year00 = year05 = year10 = 1;
        save();
    }
};

}  // namespace dugout
