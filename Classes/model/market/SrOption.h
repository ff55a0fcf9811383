/*
 * Holds the choices for a scouting report and tells which of them cost cash. Team and category
 * flags start at 1, which is free, while cost starts at 0 and is paid at 1.
 */
#pragma once

#include "model/YearGroups.h"

namespace dugout {

// Whom a refreshed scouting report may offer. Narrowing it costs cash.
class SrOption : public YearGroups {
public:
    bool validate() const override;
    void reset();
    void load();
    void save() const;

    // Clearing one side is enough: eastTeam 1 with westTeam 0 still passes validate's team check
    // but is paid.
    bool hasPaidTeamOption() const { return eastTeam != 1 || westTeam != 1; }
    bool hasPaidCategoryOption() const { return fielder != 1 || pitcher != 1; }
    bool hasPaidYearOption() const { return getSelectedYearCount() < kMinFreeYearCount; }
    bool hasPaidCostOption() const { return cost == 1; }
    bool hasPaidOption() const {
        return hasPaidTeamOption() || hasPaidCategoryOption() || hasPaidYearOption() || hasPaidCostOption();
    }

    int eastTeam = 1;
    int westTeam = 1;
    int fielder = 1;
    int pitcher = 1;
    int cost = 0;

protected:
    int* findOption(std::string_view key) override;
};

}  // namespace dugout
