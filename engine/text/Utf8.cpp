/*
 * Decodes UTF-8 into code points, and puts a replacement character for what is cut short,
 * overlong, a surrogate or out of range.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace dugout {

std::u32string decodeUtf8(std::string_view text) {
    // Indexed by length. The bytes C0 80 give 0, which is below 0x80 and so overlong.
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    std::u32string codes;
    codes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            codes += length == 0 ? char32_t{lead} : kReplacementCharacter;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence; that byte is then decoded
        // afresh.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        const bool valid = read == length && code >= kLowestOfLength[length] && code <= 0x10FFFF && !surrogate;
        codes += valid ? code : kReplacementCharacter;
    }
    return codes;
}

}  // namespace dugout
