/*
 * Moves a struct's members to or from a JSON object, walking the text of the member list in step
 * with an array of addresses and conversion functions. The visitor writes when it has a target and
 * reads otherwise.
 */
#include "server/base/Fields.h"

#include <cstring>

#include <fmt/format.h>

namespace server {
namespace {

// Takes the next name off a list such as "id, name, ap".
std::string_view takeName(const char*& names) {
    const std::string_view name(names, std::strcspn(names, ", "));
    names += name.size();
    // After the last name this stops at the terminator, which ends the loop in `isListed`.
    names += std::strspn(names, ", ");
    return name;
}

bool isListed(const char* names, std::string_view key) {
    while (*names) {
        if (takeName(names) == key) return true;
    }
    return false;
}

}  // namespace

void FieldVisitor::visit(const char* names, const Field* fields, std::size_t count) {
    if (target_) {
        for (std::size_t i = 0; i < count; ++i) target_->append(takeName(names), fields[i].write(fields[i].address));
        return;
    }

    const Json::Object& members = source_->members();
    if (unknown_ == UnknownKeys::Reject) {
        for (const auto& member : members) {
            if (!isListed(names, member.first)) throw JsonError(fmt::format("unknown key \"{}\"", member.first));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Taken before a missing key can skip the rest, so names and fields stay in step.
        const std::string_view name = takeName(names);
        // What this visitor wrote comes back in the same order.
        const Json* value = i < members.size() && members[i].first == name ? &members[i].second : source_->find(name);
        if (!value) continue;
        try {
            fields[i].read(*value, fields[i].address, unknown_);
        } catch (const JsonError& error) {
            // Each level puts its name in front, so a nested error reads as "outer: inner:
            // message".
            throw JsonError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

}  // namespace server
