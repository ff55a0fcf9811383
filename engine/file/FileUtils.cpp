/*
 * Finds packaged files and reads and writes whole files. A relative path is resolved against
 * folders kept in one shared record, the resolution's folder first; exists, read and write take
 * their path as it is, so a packaged name has to go through fullPath before them.
 */
#include "engine/file/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dugout {
namespace {

namespace fs = std::filesystem;

// An empty name stays empty: with a slash added it would turn into the root folder, or double the
// slash inside a joined path.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

// Programs lie in the build's bin/ and the library in its lib/.
std::string defaultPackagePath() {
    // The address of this very function tells which binary it was loaded from.
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&defaultPackagePath), &info);
    const bool inLibrary = info.dli_fname && std::string_view(info.dli_fname).ends_with(".so");
    std::error_code error;
    // From /b/lib/x.so, two steps up lead to /b and so to /b/assets/package/. If the lookup fails
    // the path is empty and the result is relative to the working directory.
    const fs::path binary = fs::canonical(inLibrary ? info.dli_fname : "/proc/self/exe", error);
    return binary.parent_path().parent_path() / "assets/package/";
}

struct Folders {
    std::string package = defaultPackagePath();
    std::string resolution;
    std::string writable;
};

Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

void makePrivateFolders(const fs::path& folder) {
    fs::path level;
    // Tries every level from the top down, as mkdir makes one at a time. Results are ignored
    // because most levels usually exist; a real failure shows when the file is created.
    for (const fs::path& part : folder) mkdir((level /= part).c_str(), S_IRWXU);
}

}  // namespace

std::string FileUtils::packagePath() {
    return folders().package;
}
void FileUtils::setPackagePath(const std::string& folder) {
    folders().package = withSlash(folder);
}
const std::string& FileUtils::writablePath() {
    return folders().writable;
}
void FileUtils::setWritablePath(const std::string& folder) {
    folders().writable = withSlash(folder);
}
void FileUtils::setResourceDirectory(const std::string& name) {
    folders().resolution = withSlash(name);
}

std::string FileUtils::fullPath(const std::string& path) {
    if (path.starts_with('/')) return path;
    std::string ofResolution = folders().package + folders().resolution + path;
    // With package /p/ and resolution hd/, a.png is /p/hd/a.png if that file exists and /p/a.png
    // otherwise. The second is returned unchecked.
    return exists(ofResolution) ? ofResolution : folders().package + path;
}

bool FileUtils::exists(const std::string& path) {
    struct stat status {};
    // Folders do not count, only regular files.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> FileUtils::read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool FileUtils::write(const std::string& path, std::string_view bytes) {
    makePrivateFolders(fs::path(path).parent_path());
    // The temporary file is in the target's own folder because rename cannot cross file systems.
    // mkstemp replaces the six X with a unique ending and opens the file for its owner alone.
    std::string aside = path + ".XXXXXX";
    const int file = mkstemp(aside.data());
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A signal may interrupt a write, which is then repeated. A short write only moves the
        // start forward; other errors leave bytes over, which prevents the rename below.
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (close(file) == 0 && bytes.empty() && std::rename(aside.c_str(), path.c_str()) == 0) return true;
    unlink(aside.c_str());
    return false;
}

}  // namespace dugout
