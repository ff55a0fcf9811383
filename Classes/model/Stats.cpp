/*
 * Fills the ratings by walking kStatFields, so a new table entry is read too.
 */
#include "model/Stats.h"

#include "model/Parsing.h"

namespace dugout {

void Stats::set(const JSONNode& node, std::string_view prefix) {
    for (const auto& [key, member] : kStatFields) this->*member = node[prefixedKey(prefix, key)].asInt();
}

}  // namespace dugout
