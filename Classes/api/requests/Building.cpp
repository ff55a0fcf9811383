/*
 * Puts together the requests that the GameApi builders return: method, URL, callback and shared
 * groups of fields. The get and post helpers run each path argument through segment and end in
 * build, which attaches the callback through GameApi::setCallback.
 */
#include "api/requests/Building.h"

#include "api/GameApi.h"
#include "kiv/http/Url.h"
#include "model/YearSelectOption.h"
#include "shell/Shell.h"

namespace dugout {

// Stores a copy, so the caller's callback object may be gone before the answer comes.
ApiRequest GameApi::setCallback(ApiRequest request, const ApiCallback& callback) {
    request->callback = std::make_shared<ApiCallback>(callback);
    return request;
}

ApiRequest GameApi::setYearInfo(ApiRequest request, const YearSelectOption& option) {
    return requests::addYears(std::move(request), option);
}

namespace requests {

// A bare "." or ".." would count as a step within the path, so its dots are written as %2E.
std::string segment(std::string_view text) {
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    return Url::escape(text, "@");
}

// `path` must bring its own leading slash: "/clan" gives the server's address followed by
// /korvath/api/clan.
ApiRequest build(HttpMethod method, const ApiCallback& callback, const std::string& path) {
    auto url = fmt::format("{}{}{}", Shell::current().serverUrl(), kApiRoot, path);
    return GameApi::setCallback(ApiRequest(std::make_shared<HttpRequest>(method, url)), callback);
}

ApiRequest addYears(ApiRequest request, const YearGroups& years) {
    for (const char* key : YearGroups::kYearKeys) request = request.flag(key, years.getOption(key));
    return request;
}

// The five strings are matched to fields by position, so a swapped pair compiles and lands under
// the wrong name.
ApiRequest addLineup(const ApiRequest& request, const std::string& startings, const std::string& backupIds,
                     const std::string& spIds, const std::string& rpIds, const std::string& cpIds) {
    return request.field("startings", startings)
        .field("backupIds", backupIds)
        .field("spIds", spIds)
        .field("rpIds", rpIds)
        .field("cpIds", cpIds);
}

}  // namespace requests
}  // namespace dugout
