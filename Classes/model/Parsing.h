#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/JSONNode.h"

// The ways of reading a reply that many records share.
namespace dugout {

// A required text in which the server writes "null" for none.
inline std::string readText(const JSONNode& node, std::string_view key) {
    std::string text = node[key].asString();
    return text == "null" ? std::string() : text;
}

// The same for a key that may be absent.
inline std::string readOptionalText(const JSONNode& node, std::string_view key) {
    return node.has(key) ? readText(node, key) : std::string();
}

// The enumerator whose number is the text's place among the codes, else `other`.
template <class Enum>
Enum readEnum(const JSONNode& value, std::initializer_list<std::string_view> codes, Enum other) {
    const auto found = std::find(codes.begin(), codes.end(), value.asString());
    return found == codes.end() ? other : static_cast<Enum>(found - codes.begin());
}

// The records of an array that may be absent or null.
template <class T>
std::vector<std::shared_ptr<T>> readOptionalList(const JSONNode& node, std::string_view key) {
    return node.find(key).value_or(JSONNode()).asSharedList<T>();
}

// The later of two records of one player wins.
template <class T>
std::map<int, std::shared_ptr<T>> byPlayerId(const std::vector<std::shared_ptr<T>>& records) {
    std::map<int, std::shared_ptr<T>> map;
    for (const auto& record : records) map[record->playerId] = record;
    return map;
}

// "tr" and "power" make "trPower"; without a prefix the key stays as it is.
inline std::string prefixedKey(std::string_view prefix, std::string_view key) {
    std::string joined = std::string(prefix).append(key);
    if (!prefix.empty() && !key.empty() && key[0] >= 'a' && key[0] <= 'z') joined[prefix.size()] -= 'a' - 'A';
    return joined;
}

}  // namespace dugout
