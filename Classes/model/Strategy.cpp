/*
 * Reads, prints and edits a player's strategy, using one table to link the names of the scales to
 * their members.
 */
#include "model/Strategy.h"

#include <utility>

#include <fmt/format.h>

#include "engine/file/JSONNode.h"

namespace dugout {
namespace {

// The flag cp is a bool and cannot join this table of int members, so set and toString handle it
// separately.
constexpr std::pair<std::string_view, int Strategy::*> kScales[] = {
    {"bat", &Strategy::bat}, {"bunt", &Strategy::bunt}, {"run", &Strategy::run},
    {"pit", &Strategy::pit}, {"ball", &Strategy::ball}, {"check", &Strategy::check},
};

}  // namespace

void Strategy::set(const JSONNode& node) {
    for (const auto& [name, scale] : kScales) this->*scale = node[name].asInt();
    cp = node["cp"].asBool();
}

std::string Strategy::toString() const {
    // The order is fixed and cp prints as 0 or 1: a default strategy gives "3,3,3,3,3,3,0".
    return fmt::format("{},{},{},{},{},{},{:d}", bat, bunt, run, pit, ball, check, cp);
}

int Strategy::getValue(std::string_view key) const {
    for (const auto& [name, scale] : kScales) {
        if (name == key) return this->*scale;
    }
    return 0;
}

void Strategy::setValue(std::string_view key, int value) {
    for (const auto& [name, scale] : kScales) {
        if (name == key) this->*scale = value;
    }
}

}  // namespace dugout
