/*
 * Decodes, cleans and compares text, splits and parses it, and reads whole files. All UTF-8
 * decoding goes through codePoints: characterCount measures its result, while withPlainBlanks and
 * folded walk it through pointsOf, which throws on malformed input where codePoints returns
 * nothing. Both then build their result one code point at a time with append. The functions share
 * no mutable state, so their calls need no order.
 */
#include "server/base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <utf8proc.h>

namespace server {
namespace {

// Letters of other scripts that pass for Latin ones, in either case, since they are compared after case folding, and
// the Latin letter that each passes for.
constexpr std::u32string_view kLookAlikes = U"ıɑɡαβεζηικμνορτυχавекмнорстухѕіјүһӏԁԛԝ";
constexpr std::string_view kLatin = "iagabeznikmvoptuxabekmhopctyxsijyhldqw";
// The index in one string picks the letter in the other: Cyrillic н stands at 22, and kLatin[22]
// is h. A new pair goes in at the same place in both.
static_assert(kLookAlikes.size() == kLatin.size());

char32_t latinFor(char32_t point) {
    const std::size_t at = kLookAlikes.find(point);
    return at == kLookAlikes.npos ? point : static_cast<char32_t>(kLatin[at]);
}

bool isLetterOrNumber(char32_t point) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(point));
    // Relies on the order of utf8proc's enum: LU to LO spans the letter categories, ND to NO the
    // number ones.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           (category >= UTF8PROC_CATEGORY_ND && category <= UTF8PROC_CATEGORY_NO);
}

void append(std::string& text, char32_t point) {
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(point), bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

std::u32string pointsOf(std::string_view text) {
    std::optional<std::u32string> points = codePoints(text);
    if (!points) throw std::invalid_argument("not UTF-8");
    // Without the move the string would be copied, since `*points` is not itself a local variable.
    return std::move(*points);
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // After the last separator find gives npos, which min cuts to the size, so the next start
        // lies past the end and the loop stops. "1,,2," gives "1" and "2".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An empty text or an overflow sets the error; "12x" parses but stops before the end. A
    // leading minus is accepted, a plus or a blank is not.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<std::size_t> characterCount(std::string_view text) {
    const std::optional<std::u32string> points = codePoints(text);
    if (!points) return std::nullopt;
    return points->size();
}

std::optional<std::u32string> codePoints(std::string_view text) {
    // By the length of a sequence: a lower code point has a shorter spelling.
    constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length of the sequence: none for ASCII, one for a
        // continuation byte out of place, which is refused below.
        const int length = std::countl_one(lead);
        if (length == 0) {
            points += lead;
            continue;
        }
        if (length == 1 || length > 4) return std::nullopt;
        // Keeps the payload bits of the lead byte. For C3 A9 the length is 2, the mask 0x1F leaves
        // 3, and 3 << 6 | 0x29 makes 0xE9, é.
        char32_t point = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return std::nullopt;
            point = point << 6 | (text[at++] & 0x3F);
        }
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        // Refuses overlong spellings, so that each character has one encoding: C0 80 decodes to 0,
        // below the 0x80 that two bytes must reach.
        if (point < kLowest[length] || point > 0x10FFFF || surrogate) return std::nullopt;
        points += point;
    }
    return points;
}

std::string withPlainBlanks(std::string_view text) {
    std::string plain;
    bool blankBefore = false;
    for (const char32_t point : pointsOf(text)) {
        if (utf8proc_category(static_cast<utf8proc_int32_t>(point)) == UTF8PROC_CATEGORY_ZS) {
            // A blank is only remembered, and written once a further character follows. So leading
            // ones are dropped, runs become one and trailing ones are never written.
            blankBefore = !plain.empty();
            continue;
        }
        if (std::exchange(blankBefore, false)) plain += ' ';
        append(plain, point);
    }
    return plain;
}

std::string folded(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()), &mapped,
        static_cast<utf8proc_option_t>(UTF8PROC_COMPAT | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK |
                                       UTF8PROC_IGNORE));
    // utf8proc_map allocates with malloc. The owner is set up before the length is checked, so the
    // buffer is also freed when something below throws.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
    if (length < 0) throw std::invalid_argument(utf8proc_errmsg(length));
    std::string result;
    for (const char32_t point : pointsOf({reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)})) {
        if (isLetterOrNumber(point)) append(result, latinFor(point));
    }
    return result;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace server
