/*
 * Extracts zip entries, creates and removes folders and files, and checks relative paths.
 * Extraction has two stages: readZipEntry collects the entry in memory, and unzip writes it out
 * only when reading and closing have both succeeded. isSafeRelativePath stands apart: callers run
 * it themselves before they join a name to a folder, as the atlas loader does.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include <minizip/unzip.h>
#include <sys/stat.h>

#include "engine/file/FileUtils.h"
#include "kiv/util/KivUtils.h"

namespace dugout::KivUtils {

namespace {

// Empty result on any failure. An entry of no bytes still gives a string, so callers test the
// optional and not its length.
std::optional<std::string> readZipEntry(const std::string& zipPath, const std::string& entryName) {
    constexpr int kCaseSensitive = 1;
    std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(zipPath.c_str()), &unzClose);
    if (!zip || unzLocateFile(zip.get(), entryName.c_str(), kCaseSensitive) != UNZ_OK ||
        unzOpenCurrentFile(zip.get()) != UNZ_OK) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[4096];
    int count = 0;
    while ((count = unzReadCurrentFile(zip.get(), chunk, sizeof chunk)) > 0) bytes.append(chunk, count);
    // Closing is what compares the checksum.
    if (unzCloseCurrentFile(zip.get()) != UNZ_OK || count < 0) return std::nullopt;
    return bytes;
}

}  // namespace

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    std::vector<std::string> parts = split(path, '/');
    // Compares whole pieces, so "a/../b" is refused while "a..b/c" passes.
    return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

void makeDirectory(const std::string& path) {
    std::string folders = path.find('/') == std::string::npos ? path + "/" : path;
    // Starting at index 1 skips the slash of an absolute path. "a/b/c.txt" makes "a", then "a/b";
    // a folder that already exists just makes mkdir fail, which is ignored.
    for (size_t slash = 0; (slash = folders.find('/', slash + 1)) != std::string::npos;) {
        mkdir(folders.substr(0, slash).c_str(), S_IRWXU);
    }
}

bool unzip(const std::string& zipPath, const std::string& entryName, const std::string& outPath) {
    if (zipPath.empty() || entryName.empty() || outPath.empty()) return false;
    std::optional<std::string> bytes = readZipEntry(zipPath, entryName);
    return bytes && FileUtils::write(outPath, *bytes);
}

int removeFile(const std::string& path) {
    return std::remove(path.c_str());
}

int removeDir(const std::string& path) {
    std::error_code error;
    std::filesystem::directory_iterator entry(path, error);
    // A folder that cannot be opened, such as one that does not exist, counts as success.
    if (error) return 0;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) removeFile(entry->path());
    return removeFile(path);
}

}  // namespace dugout::KivUtils
