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

/// A text to show, with every kind of space as a plain one, runs of them made one and none at the ends. The text must
/// be well-formed UTF-8.
std::string withPlainBlanks(std::string_view text);

/// The form in which two texts that read alike are equal, to compare names and to look for words: compatibility forms
/// as their plain letters, in one case, without marks over letters, without blanks, punctuation and symbols, and with
/// Cyrillic and Greek letters that look Latin as the Latin ones. The text must be well-formed UTF-8.
std::string folded(std::string_view text);

/// Throws std::runtime_error when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace server
