#include "tests/support/engine/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dugout {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "dugout-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace dugout
