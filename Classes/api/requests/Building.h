#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "api/ApiCallback.h"
#include "api/ApiRequest.h"
#include "kiv/http/HttpRequest.h"
#include "model/YearGroups.h"

// What the builders of GameApi are made of.
namespace dugout::requests {

// The part of every URL between the server's address and an operation's path.
inline constexpr std::string_view kApiRoot = "/korvath/api";

// A value as one piece of a URL, so that no text can reach another operation.
std::string segment(std::string_view text);
inline int segment(int number) {
    return number;
}

ApiRequest build(HttpMethod method, const ApiCallback& callback, const std::string& path);

template <class... Args>
using PathFormat = fmt::format_string<decltype(segment(std::declval<const Args&>()))...>;

template <class... Args>
ApiRequest get(const ApiCallback& callback, PathFormat<Args...> path, const Args&... args) {
    return build(HttpMethod::GET, callback, fmt::format(path, segment(args)...));
}

template <class... Args>
ApiRequest post(const ApiCallback& callback, PathFormat<Args...> path, const Args&... args) {
    return build(HttpMethod::POST, callback, fmt::format(path, segment(args)...));
}

ApiRequest addYears(ApiRequest request, const YearGroups& years);
ApiRequest addLineup(const ApiRequest& request, const std::string& startings, const std::string& backupIds,
                     const std::string& spIds, const std::string& rpIds, const std::string& cpIds);

}  // namespace dugout::requests
