/*
 * Helpers for lists, text, numbers and time that keep no state between calls. strlen and substr
 * count UTF-8 characters by way of dropCharacter, while makeMultiLine and addCommas count bytes.
 * The time functions fill their patterns through format.
 */
#include "kiv/util/KivUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/scene/Director.h"

namespace dugout::KivUtils {

namespace {

// A backslash followed by the letter n, as written in a text, not a real line feed.
constexpr std::string_view kEscapedLineFeed = "\\n";
constexpr size_t kNone = std::string_view::npos;

std::string join(const auto& values, char separator) {
    std::string text;
    // The separator also follows the last value: 1, 2, 3 gives "1,2,3,". split reads that back
    // without an empty piece at the end.
    for (int value : values) text += std::to_string(value) + separator;
    return text;
}

// The text without its first character.
std::string_view dropCharacter(std::string_view text) {
    if (text.empty()) return text;
    auto lead = static_cast<unsigned char>(text.front());
    // The lead byte tells the character's length, for instance 0xEA gives 3. The minimum below
    // keeps a character cut off at the end from running past the text.
    size_t bytes = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    return text.substr(std::min(bytes, text.size()));
}

std::string_view dropCharacters(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) text = dropCharacter(text);
    return text;
}

template <class T>
T leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first. It
    // stops at the first character that does not fit, so "12px" gives 12. Without a number, or
    // with one out of range, the value stays 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    T value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string joinList(const std::vector<int>& values, char separator) {
    return join(values, separator);
}

std::string joinList(const std::set<int>& values, char separator) {
    return join(values, separator);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept except after a final separator: "a,,b," gives "a", "" and "b". An
    // empty text gives no pieces.
    while (!text.empty()) {
        size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == kNone ? text.size() : end + 1);
    }
    return pieces;
}

std::vector<std::string> getLines(std::string_view text) {
    return split(adjustLineFeed(text), '\n');
}

std::string adjustLineFeed(std::string_view text) {
    return replaceAll(text, kEscapedLineFeed, "\n");
}

std::string removeLineFeed(std::string_view text) {
    return replaceAll(text, kEscapedLineFeed, " ");
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, hence the check. Replaced text is not searched again,
    // so `to` may contain `from`.
    for (size_t at; !from.empty() && (at = text.find(from)) != kNone; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string makeMultiLine(std::string_view text, int width) {
    std::string result(text);
    size_t lineBytes = std::max(width, 0);
    // Breaks at the first blank that is at least `width` bytes into the line, so words stay whole
    // and lines can be longer than `width`. "aa bb cc" with 3 becomes "aa bb" and "cc".
    for (size_t blank = result.find(' ', lineBytes); blank != kNone; blank = result.find(' ', blank + 1 + lineBytes)) {
        result[blank] = '\n';
    }
    return result;
}

int strlen(std::string_view text) {
    int count = 0;
    for (; !text.empty(); text = dropCharacter(text)) ++count;
    return count;
}

std::string substr(std::string_view text, int start, int length) {
    if (start < 0) return {};
    text = dropCharacters(text, start);
    // Finds what lies beyond the wanted characters and cuts that many bytes off the end. With
    // three characters of 3 bytes each, start 1 and length 1 leave 6 bytes, then cut 3. A length
    // below 1 counts as 1.
    text.remove_suffix(dropCharacters(text, std::max(length, 1)).size());
    return std::string(text);
}

std::string toString(int value) {
    return std::to_string(value);
}

int64_t leadingInteger(std::string_view text) {
    return leadingNumber<int64_t>(text);
}

float leadingFloat(std::string_view text) {
    float value = leadingNumber<float>(text);
    // from_chars also reads "inf" and "nan", which become 0 here.
    return std::isfinite(value) ? value : 0;
}

std::string toUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // Only ASCII letters change. The bytes of longer UTF-8 characters are all outside this
        // range.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string rtrim(std::string& text, std::string_view chars) {
    size_t last = text.find_last_not_of(chars);
    text.resize(last == kNone ? 0 : last + 1);
    return text;
}

std::string trim(std::string& text, std::string_view chars) {
    return rtrim(text, chars).erase(0, text.find_first_not_of(chars));
}

std::string addCommas(std::string_view digits, char separator, int group) {
    std::string result(digits);
    if (group < 1) return result;
    int firstDigit = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion does not shift the positions still to come. "-1234567"
    // in groups of 3 gets separators at 5 and 2, giving "-1,234,567". The bound keeps "-123" from
    // getting one after its minus sign.
    for (int at = static_cast<int>(digits.size()) - group; at > firstDigit; at -= group)
        result.insert(at, 1, separator);
    return result;
}

std::string addCommas(int64_t value, char separator, int group) {
    return addCommas(std::to_string(value), separator, group);
}

std::string getRemainTimeStr(int64_t ms, std::string_view pattern) {
    constexpr int kSecondsPerDay = 86400;
    int64_t seconds = std::max<int64_t>(ms, 0) / 1000;
    // From one day on, only whole days are shown and the pattern is not used: 90,000,000 ms gives
    // 1 day. Below that, 3,725,000 ms fills the pattern with 1, 2 and 5. Negative times count as
    // 0.
    if (seconds >= kSecondsPerDay) return format("%d일", seconds / kSecondsPerDay);
    return format(pattern, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string getClockStr(int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    // Converts to the device's time zone, into a local struct instead of the shared one that
    // localtime returns.
    localtime_r(&seconds, &local);
    return format("%02d:%02d", local.tm_hour, local.tm_min);
}

std::string getFilename(std::string_view path) {
    size_t slash = path.rfind('/');
    // A path that ends in a slash gives an empty name.
    return std::string(slash == kNone ? path : path.substr(slash + 1));
}

void quit() {
    Director::sharedDirector()->end();
}

}  // namespace dugout::KivUtils
