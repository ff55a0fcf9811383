#include "server/base/Text.h"

#include <bit>
#include <charconv>
#include <fstream>
#include <sstream>

namespace server {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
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
        const int length = std::countl_one(lead);
        if (length == 0) {
            points += lead;
            continue;
        }
        if (length == 1 || length > 4) return std::nullopt;
        char32_t point = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return std::nullopt;
            point = point << 6 | (text[at++] & 0x3F);
        }
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (point < kLowest[length] || point > 0x10FFFF || surrogate) return std::nullopt;
        points += point;
    }
    return points;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace server
