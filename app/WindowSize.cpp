/*
 * Reads a window size such as 1136x640, refusing malformed text and sides out of range.
 */
#include "app/WindowSize.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace dugout {

WindowSize WindowSize::parse(std::string_view text) {
    constexpr int kShortest = 160;
    constexpr int kLongest = 8192;
    const auto side = [&](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        // Trailing characters fail the end test, as in "640x2". Empty or overflowing digits leave
        // value at 0, which is below the shortest side.
        if (std::from_chars(digits.data(), end, value).ptr == end && value >= kShortest && value <= kLongest)
            return value;
        throw std::runtime_error(
            fmt::format("the size must be WxH with sides from {} to {}, not {}", kShortest, kLongest, text));
    };
    const size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace dugout
