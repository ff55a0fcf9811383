#pragma once

#include "model/TeamPlayer.h"
#include "model/player/PlayerFilter.h"

namespace dugout {

// How the training list is sorted and filtered, for as long as the player stays in the training screens.
struct TrainingOption {
    enum class Column { OVERALL, NAME, INSTRUCT_CNT };
    enum class Order { ASCENDING, DESCENDING };

    // A new column starts ascending; the same one again reverses the order.
    void changeSortColumn(Column column);
    // Ties keep their order.
    void sortPlayers(TeamPlayerList& players) const;

    Column sortColumn = Column::OVERALL;
    Order sortOrder = Order::DESCENDING;
    std::shared_ptr<PlayerFilter> filter = std::make_shared<PlayerFilter>();
};

}  // namespace dugout
