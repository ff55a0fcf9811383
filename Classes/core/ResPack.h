#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Zip files of the storage server. Paths are relative to the writable folder.
namespace dugout::ResPack {

inline constexpr size_t kMaxEntryBytes = 32 << 20;
inline constexpr size_t kMaxTotalBytes = 128 << 20;

// Whether a name from outside may be written to: it is one line, and stays within the writable folder.
bool isSafeName(std::string_view name);
bool isPack(std::string_view path);

// Writes every entry and deletes the pack. Nothing is written unless all entries are whole, safely named and within
// the limits.
bool unzipFile(const std::string& path);

}  // namespace dugout::ResPack
