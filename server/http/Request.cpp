/*
 * Turns the raw query or form text of a request into named fields and hands them out as checked
 * values. Fields are stored decoded but unchecked by addFormFields; a bad one is refused only when
 * a getter asks for it. The typed getters all go through text(), so its checks on presence, length
 * and control characters hold for them too.
 */
#include "server/http/Request.h"

#include <algorithm>
#include <charconv>

#include "fonts/Coverage.h"
#include "server/base/Refusal.h"
#include "server/base/Text.h"

namespace server {
namespace {

// Throws on failure, so callers may dereference an optional right after checking it.
void check(bool valid, const std::string& name) {
    if (!valid) throw Refusal{kInvalidParameter, {{"field", name}}};
}

// Marks that change how the text around them is laid out without showing themselves.
bool isFormatMark(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

bool shows(char32_t c) {
    return !isFormatMark(c) && dugout::fonts::draws(c);
}

}  // namespace

// An escape without two hex digits stays as it stands: "%41" gives "A", but "%4G" and a trailing
// "%4" are kept.
std::string percentDecode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

// Pairs are split before decoding, so an escaped "&" or "=" stays inside its value. A repeated
// name keeps its first value: "a=1&a=2" gives 1.
void addFormFields(std::string_view form, std::map<std::string, std::string>& fields) {
    for (const std::string& pair : split(form, '&')) {
        const std::size_t equals = pair.find('=');
        std::string name = percentDecode(std::string_view(pair).substr(0, equals), true);
        if (name.empty()) continue;
        const std::string_view value = equals == std::string::npos ? "" : std::string_view(pair).substr(equals + 1);
        fields.try_emplace(std::move(name), percentDecode(value, true));
    }
}

const std::string& Request::text(const std::string& name, std::size_t maxCharacters) const {
    check(has(name), name);
    const std::string& value = fields.at(name);
    const std::optional<std::size_t> length = characterCount(value);
    check(length && *length <= maxCharacters, name);
    // Taken as unsigned, since bytes of multi-byte characters could otherwise be negative and
    // count as control characters.
    check(std::none_of(value.begin(), value.end(), [](unsigned char c) { return c < ' '; }), name);
    return value;
}

const std::string& Request::publicText(const std::string& name) const {
    const std::string& value = text(name);
    const std::optional<std::u32string> points = codePoints(value);
    // Empty text passes, as there is no character to fail.
    check(points && std::all_of(points->begin(), points->end(), shows), name);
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

// One bad piece refuses the whole list.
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
