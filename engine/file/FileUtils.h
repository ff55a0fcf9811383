#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dugout {

// Where files are: the read-only package, and the writable folder that downloads go to.
class FileUtils {
public:
    // Defaults to the `assets/package` folder of the build that this program or library belongs to.
    static std::string packagePath();
    static void setPackagePath(const std::string& folder);
    // Ends in a slash.
    static const std::string& writablePath();
    static void setWritablePath(const std::string& folder);
    // The package's sub-folder for the current resolution, searched before the package itself.
    static void setResourceDirectory(const std::string& name);

    // Where a packaged file is. An absolute path stays as it is.
    static std::string fullPath(const std::string& path);
    static bool exists(const std::string& path);
    static std::optional<std::string> read(const std::string& path);
    // Creates missing folders, writes aside and renames: the file is whole or untouched, and private to the user.
    static bool write(const std::string& path, std::string_view bytes);
};

}  // namespace dugout
