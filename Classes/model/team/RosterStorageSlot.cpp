/*
 * Reads the storage slots for line-ups from a reply.
 */
#include "model/team/RosterStorageSlot.h"

#include "model/Parsing.h"

namespace dugout {

// The deck is read from the slot's own node, not from a nested one. EXTENDABLE is not among the
// listed names.
RosterStorageSlot::RosterStorageSlot(const JSONNode& node)
    : no(node["no"].asInt()),
      name(readOptionalText(node, "name")),
      deck(node),
      extendCash(node["extendCash"].asInt()),
      status(readEnum(node["status"], {"EMPTY", "OK"}, Status::EXTENDABLE)) {}

RosterStorageSlot::List RosterStorageSlot::getList(const JSONNode& array) {
    return array.asSharedList<RosterStorageSlot>();
}

}  // namespace dugout
