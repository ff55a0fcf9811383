#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace dugout::KivUtils {

struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArg(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// printf that is safe for a pattern from a layout, a script or a server. A conversion that has no argument, or one of
// another kind, stays in the text as written and is reported. Arguments left over are ignored.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatList(pattern, {FormatArg(args)...});
}

}  // namespace dugout::KivUtils
