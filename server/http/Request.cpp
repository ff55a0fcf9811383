#include "server/http/Request.h"

#include <algorithm>

#include "server/base/Refusal.h"
#include "server/base/Text.h"

namespace server {
namespace {

void check(bool valid, const std::string& name) {
    if (!valid) throw Refusal{kInvalidParameter, {{"field", name}}};
}

}  // namespace

const std::string& Request::text(const std::string& name, std::size_t maxCharacters) const {
    check(has(name), name);
    const std::string& value = fields.at(name);
    const std::optional<std::size_t> length = characterCount(value);
    check(length && *length <= maxCharacters, name);
    check(std::none_of(value.begin(), value.end(), [](unsigned char c) { return c < ' '; }), name);
    return value;
}

int Request::integer(const std::string& name, int min, int max) const {
    const std::optional<int> value = parseInt(text(name));
    check(value && *value >= min && *value <= max, name);
    return *value;
}

bool Request::flag(const std::string& name) const {
    const std::string& value = text(name);
    if (value == "true" || value == "1") return true;
    check(value == "false" || value == "0", name);
    return false;
}

std::vector<std::string> Request::texts(const std::string& name, char separator) const {
    return split(text(name), separator);
}

std::vector<int> Request::integers(const std::string& name) const {
    std::vector<int> values;
    for (const std::string& piece : texts(name)) {
        const std::optional<int> value = parseInt(piece);
        check(value.has_value(), name);
        values.push_back(*value);
    }
    return values;
}

}  // namespace server
