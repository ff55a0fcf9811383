#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum Method { GET, POST };

/// The game's routes lie under this path.
inline constexpr std::string_view kApiRoot = "/korvath/api";

/// The readers refuse the request with INVALID_PARAMETER when the field is missing, malformed or out of range.
struct Request {
    Method method = GET;
    /// Percent-encoded as it was sent, without the query.
    std::string path;
    /// Query and form fields; in a route, also the parameters of its path.
    std::map<std::string, std::string> fields;
    std::string token;

    bool has(const std::string& name) const { return fields.contains(name); }
    /// Well-formed UTF-8 without control characters.
    const std::string& text(const std::string& name, std::size_t maxCharacters = 4096) const;
    /// A text that other players will see: also without invisible marks, such as those that turn the direction of
    /// writing, and without any character that the game's fonts cannot draw, so that it shows as it was typed.
    const std::string& publicText(const std::string& name) const;
    int integer(const std::string& name, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;
    /// "true" or "1", "false" or "0".
    bool flag(const std::string& name) const;
    /// "a,b,c,"
    std::vector<std::string> texts(const std::string& name, char separator = ',') const;
    /// "1,2,3,"
    std::vector<int> integers(const std::string& name) const;
};

/// "%XX" becomes the byte it names, and with `plusIsSpace` "+" a space; a "%" without two hex digits stays as it is.
std::string percentDecode(std::string_view text, bool plusIsSpace = false);

/// Adds the fields of a query or of a form sent as "application/x-www-form-urlencoded", "a=1&b=%EA%B0%80". A field
/// already there keeps its value, so that the query wins over the body.
void addFormFields(std::string_view form, std::map<std::string, std::string>& fields);

/// A status that no reply has: the listener breaks the connection in the middle of the body instead of answering.
inline constexpr int kCutConnection = 0;

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

}  // namespace server
