#include "core/ResPack.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <minizip/unzip.h>

#include "engine/file/FileUtils.h"
#include "kiv/cache/FileDownloadController.h"
#include "kiv/util/KivUtils.h"

namespace dugout::ResPack {
namespace {

struct Entry {
    std::string name;
    std::string bytes;
};

std::optional<Entry> readCurrentEntry(unzFile zip, size_t limit) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    if (info.uncompressed_size > limit) return std::nullopt;

    Entry entry{std::string(info.size_filename, '\0'), std::string(info.uncompressed_size, '\0')};
    if (unzGetCurrentFileInfo64(zip, nullptr, entry.name.data(), entry.name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        !isSafeName(entry.name) || unzOpenCurrentFile(zip) != UNZ_OK) {
        return std::nullopt;
    }
    const int length = unzReadCurrentFile(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size()));
    // Closing is what compares the checksum.
    if (unzCloseCurrentFile(zip) != UNZ_OK || length != std::ssize(entry.bytes)) return std::nullopt;
    return entry;
}

std::optional<std::vector<Entry>> readEntries(const std::string& fullPath) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(fullPath.c_str()), &unzClose);
    if (!zip) return std::nullopt;

    std::vector<Entry> entries;
    size_t room = kMaxTotalBytes;
    int status = unzGoToFirstFile(zip.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        std::optional<Entry> entry = readCurrentEntry(zip.get(), std::min(room, kMaxEntryBytes));
        if (!entry) return std::nullopt;
        room -= entry->bytes.size();
        const bool isFolder = entry->name.ends_with('/');
        if (!isFolder) entries.push_back(std::move(*entry));
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) return std::nullopt;
    return entries;
}

}  // namespace

bool isSafeName(std::string_view name) {
    return KivUtils::isSafeRelativePath(name) && name.find_first_of("\r\n") == std::string_view::npos;
}

bool isPack(std::string_view path) {
    return path.ends_with(".zip");
}

bool unzipFile(const std::string& path) {
    const std::string fullPath = FileUtils::writablePath() + path;
    const auto entries = readEntries(fullPath);
    KivUtils::removeFile(fullPath);
    return entries && std::ranges::all_of(*entries, [](const Entry& entry) {
        return FileDownloadController::writeFile(entry.name, entry.bytes);
    });
}

}  // namespace dugout::ResPack
