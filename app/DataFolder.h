#pragma once

#include <filesystem>

namespace dugout {

// The folder with one user's settings, saved game and downloads, held by one process at a time.
class DataFolder {
public:
    // "$XDG_DATA_HOME/dugout". Throws std::runtime_error when there is no home either.
    static std::filesystem::path standardPath();

    // What it creates is private to the user. Throws std::runtime_error when the folder is unusable or in use.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& root() const { return root_; }
    // The game's writable folder. It is a sub-folder, so that no download can reach the settings or the saved game.
    std::filesystem::path client() const { return root_ / "client"; }
    std::filesystem::path server() const { return root_ / "server"; }

private:
    std::filesystem::path root_;
    int lock_ = -1;
};

}  // namespace dugout
