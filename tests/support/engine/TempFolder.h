#pragma once

#include <string>

namespace dugout {

// A new empty folder, removed with everything in it at the end of this object's life.
class TempFolder {
public:
    TempFolder();
    // Takes over one that an earlier process made.
    explicit TempFolder(std::string path) : path_(std::move(path)) {}
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Ends in a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace dugout
