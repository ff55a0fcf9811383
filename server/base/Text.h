#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The pieces between separators, without the empty ones: the client ends its lists with a separator.
std::vector<std::string> split(std::string_view text, char separator);

/// Nothing unless the whole text is a decimal int.
std::optional<int> parseInt(std::string_view text);

/// The number of characters, or nothing unless the text is well-formed UTF-8.
std::optional<std::size_t> characterCount(std::string_view text);

/// The characters, or nothing unless the text is well-formed UTF-8.
std::optional<std::u32string> codePoints(std::string_view text);

/// Throws std::runtime_error when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace server
