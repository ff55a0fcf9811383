/*
 * Fills a printf pattern one conversion at a time. formatList copies the plain text,
 * readConversion cuts out the next conversion, and fill formats it only if its type suits the
 * argument's kind. What cannot be filled is copied as written and reported.
 */
#include "kiv/util/Format.h"

#include <optional>
#include <utility>

#include <fmt/printf.h>

#include "engine/base/Diagnostics.h"

namespace dugout::KivUtils {

namespace {

// Keeps a pattern from asking for megabytes of padding.
constexpr size_t kMaxWidthDigits = 3;

// Both views point into the pattern and are valid only as long as it is.
struct Conversion {
    std::string_view text;
    // The percent sign, flags, width and precision.
    std::string_view modifiers;
    // 0 when the conversion is malformed.
    char type = 0;
};

// `pattern` starts with a percent sign.
Conversion readConversion(std::string_view pattern) {
    // For "%-5.2lfx" the text is "%-5.2lf", the modifiers are "%-5.2" and the type is 'f'. Length
    // letters stay out of the modifiers, because arguments are already widened to int64_t or
    // double.
    size_t end = 1;
    auto skip = [&](std::string_view chars) {
        size_t start = std::exchange(end, std::min(pattern.find_first_not_of(chars, end), pattern.size()));
        return end - start;
    };
    skip("-+ #0");
    size_t digits = skip("0123456789");
    if (pattern.substr(end).starts_with('.')) {
        ++end;
        digits = std::max(digits, skip("0123456789"));
    }
    std::string_view modifiers = pattern.substr(0, end);
    skip("hlz");
    // A pattern that ends early, or a width or precision of four digits as in "%1000d", is
    // malformed.
    bool wellFormed = end < pattern.size() && digits <= kMaxWidthDigits;
    return {pattern.substr(0, end + 1), modifiers, wellFormed ? pattern[end] : '\0'};
}

std::optional<std::string> fill(const Conversion& conversion, const FormatArg& arg) {
    // In the order of the argument's alternatives.
    constexpr std::string_view kTypes[] = {"diuxXo", "fFeEgG", "s"};
    // The type 0 of a malformed conversion is in none of the lists. An integer given to "%f" is
    // refused as well, not converted.
    if (kTypes[arg.value.index()].find(conversion.type) == std::string_view::npos) return std::nullopt;
    std::string pattern = std::string(conversion.modifiers) + conversion.type;
    try {
        return std::visit([&](auto value) { return fmt::sprintf(pattern, value); }, arg.value);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    const FormatArg* next = args.begin();
    std::string_view rest = pattern;
    for (size_t percent; (percent = rest.find('%')) != std::string_view::npos;) {
        result += rest.substr(0, percent);
        Conversion conversion = readConversion(rest.substr(percent));
        rest.remove_prefix(percent + conversion.text.size());
        if (conversion.text == "%%") {
            result += '%';
        } else if (auto filled = next != args.end() ? fill(conversion, *next) : std::nullopt) {
            result += *filled;
            // Moves on only after a successful fill, so a refused argument is offered to the next
            // conversion: "%s %d" with 7 gives "%s 7".
            ++next;
        } else {
            result += conversion.text;
            Diagnostics::report(fmt::format("format \"{}\" has nothing to fill {} with", pattern, conversion.text));
        }
    }
    return result += rest;
}

}  // namespace dugout::KivUtils
