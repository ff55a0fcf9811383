#pragma once

#include <string>
#include <string_view>

#include "server/base/Json.h"

namespace server {

/// Thrown to answer a request with a result code. Whatever the request has changed so far is rolled back.
struct Refusal {
    std::string code;
    Json params = Json::object();
};

/// A request that no honest client sends: a field is missing, malformed or out of range.
inline constexpr char kInvalidParameter[] = "INVALID_PARAMETER";

inline void require(bool condition, std::string_view code = kInvalidParameter) {
    if (!condition) throw Refusal{std::string(code)};
}

}  // namespace server
