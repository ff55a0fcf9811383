#pragma once

#include <memory>
#include <vector>

#include "model/Deck.h"

namespace dugout {

// A numbered place on the server for a line-up and its deck.
struct RosterStorageSlot {
    using List = std::vector<std::shared_ptr<RosterStorageSlot>>;
    enum class Status { EMPTY, OK, EXTENDABLE };

    explicit RosterStorageSlot(const JSONNode& node);
    static List getList(const JSONNode& array);

    int no;
    std::string name;  // The owner's memo.
    Deck deck;
    int extendCash;
    Status status;
};

}  // namespace dugout
