/*
 * Finds and prepares the folder for a user's data and locks it for the lifetime of the object. The
 * folders are made first, since the lock file lies in the root, and then the lock is requested.
 * Construction either ends with the lock held or throws.
 */
#include "app/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace dugout {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failUnusable(const fs::path& path, std::error_code error) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", path.string(), error.message()));
}

// Reads errno, so it must be called right after the system call that failed.
[[noreturn]] void failUnusable(const fs::path& path) {
    failUnusable(path, {errno, std::generic_category()});
}

// A folder that exists keeps its permissions: it may be one that the user has other uses for.
void makePrivateFolder(const fs::path& path) {
    std::error_code error;
    // Both calls report through the same error code, so the check below catches a failure of
    // either.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) failUnusable(path, error);
    if (access(path.c_str(), R_OK | W_OK | X_OK) != 0) failUnusable(path);
}

}  // namespace

fs::path DataFolder::standardPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored as if the variable were unset, and HOME is tried next.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "dugout";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/dugout";
    throw std::runtime_error("there is no home folder to keep the data in; name one with --data");
}

DataFolder::DataFolder(const fs::path& path) : root_(fs::absolute(path)) {
    for (const fs::path& folder : {root_, client(), server()}) makePrivateFolder(folder);
    lock_ = open((root_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) failUnusable(root_);
    // Fails at once instead of waiting for the other holder. The destructor does not run when a
    // constructor throws, so the descriptor has to be closed here.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        close(lock_);
        throw std::runtime_error(fmt::format("the data folder {} is in use by another instance", root_.string()));
    }
}

DataFolder::~DataFolder() {
    // Closing the descriptor releases the lock; the lock file itself stays.
    close(lock_);
}

}  // namespace dugout
