#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace server {

/// An indexed value by which documents are looked up. A document may have several of one name.
struct Key {
    std::string name;
    std::variant<std::int64_t, std::string> value;

    bool operator==(const Key&) const = default;
};

using Keys = std::vector<Key>;

}  // namespace server
