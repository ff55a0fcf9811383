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

// The entry under the cursor, or what went wrong.
ZipRead readCurrentEntry(unzFile zip, size_t limit, Entry& entry) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return ZipRead::Damaged;
    if (info.uncompressed_size > limit) return ZipRead::Damaged;

    entry = {std::string(info.size_filename, '\0'), std::string(info.uncompressed_size, '\0')};
    if (unzGetCurrentFileInfo64(zip, nullptr, entry.name.data(), entry.name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        !isSafeName(entry.name) || unzOpenCurrentFile(zip) != UNZ_OK) {
        return ZipRead::Damaged;
    }
    const int length = unzReadCurrentFile(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size()));
    // Closing is what compares the checksum.
    const bool checked = unzCloseCurrentFile(zip) == UNZ_OK;
    if (length >= 0 && length != std::ssize(entry.bytes)) return ZipRead::Short;
    return checked && length >= 0 ? ZipRead::Whole : ZipRead::Damaged;
}

}  // namespace

bool isSafeName(std::string_view name) {
    return KivUtils::isSafeRelativePath(name) && name.find_first_of("\r\n") == std::string_view::npos;
}

bool isPack(std::string_view path) {
    return path.ends_with(".zip");
}

ZipRead readZip(const std::string& fullPath, size_t limit, const std::function<void(int)>& count,
                const std::function<bool(const std::string& name, std::string_view bytes)>& visit) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(fullPath.c_str()), &unzClose);
    if (!zip) return ZipRead::NotZip;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip.get(), &global) != UNZ_OK) return ZipRead::NotZip;
    count(static_cast<int>(global.number_entry));

    int status = unzGoToFirstFile(zip.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        Entry entry;
        if (const ZipRead read = readCurrentEntry(zip.get(), limit, entry); read != ZipRead::Whole) return read;
        if (!visit(entry.name, entry.bytes)) return ZipRead::Damaged;
    }
    return status == UNZ_END_OF_LIST_OF_FILE ? ZipRead::Whole : ZipRead::Damaged;
}

bool unzipFile(const std::string& path) {
    const std::string fullPath = FileUtils::writablePath() + path;
    std::vector<Entry> entries;
    size_t room = kMaxTotalBytes;
    const ZipRead read = readZip(
        fullPath, kMaxEntryBytes, [](int) {},
        [&](const std::string& name, std::string_view bytes) {
            if (bytes.size() > room) return false;
            room -= bytes.size();
            if (!name.ends_with('/')) entries.push_back({name, std::string(bytes)});
            return true;
        });
    KivUtils::removeFile(fullPath);
    return read == ZipRead::Whole && std::ranges::all_of(entries, [](const Entry& entry) {
               return FileDownloadController::writeFile(entry.name, entry.bytes);
           });
}

}  // namespace dugout::ResPack
