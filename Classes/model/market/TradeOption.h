#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "model/YearGroups.h"

namespace dugout {

struct PlayerFilter;

// What the user has chosen on the trade screen; it outlives a rebuild of the view.
class TradeOption : public YearGroups {
public:
    // The values are the tags of the list's headers.
    enum class SortHeader { OVERALL = 20171, NAME, POSITION };
    static constexpr Vec2 kNoListPosition{-1, -1};

    // Starts from the stored year groups.
    TradeOption();

    void save() const;

    SortHeader sortHeader = SortHeader::OVERALL;
    bool sortDescending = false;
    bool useAp = false;
    bool useCash = false;
    bool cashConfirmed = false;
    Vec2 listPosition = kNoListPosition;
    std::shared_ptr<PlayerFilter> filter;
};

}  // namespace dugout
