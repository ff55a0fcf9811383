#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Zip files of the storage server. Paths are relative to the writable folder.
namespace dugout::ResPack {

inline constexpr size_t kMaxEntryBytes = 32 << 20;
inline constexpr size_t kMaxTotalBytes = 128 << 20;

// Whether a name from outside may be written to: it is one line, and stays within the writable folder.
bool isSafeName(std::string_view name);
bool isPack(std::string_view path);

enum class ZipRead { Whole, NotZip, Damaged, Short };

// Reads a zip file's entries in order and hands each, safely named, to `visit` (a folder's name ends in "/"). `count`
// first learns the number of entries. Stops at once, with what went wrong, at an entry that is damaged, read short,
// larger than `limit` or unsafely named, or when `visit` returns false (Damaged).
ZipRead readZip(const std::string& fullPath, size_t limit, const std::function<void(int)>& count,
                const std::function<bool(const std::string& name, std::string_view bytes)>& visit);

// Writes every entry and deletes the pack. Nothing is written unless all entries are whole, safely named and within
// the limits.
bool unzipFile(const std::string& path);

}  // namespace dugout::ResPack
