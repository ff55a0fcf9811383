#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/DataFolder.h"
#include "shell/desktop/DesktopShell.h"

namespace server {
class LocalServer;
}

namespace dugout {

// Everything around the game on a desktop but its window: the data folder, the server and the installed shell.
class Host {
public:
    struct Options {
        // Empty for the user's standard folder.
        std::string dataFolder;
        // Empty for a local server inside this process.
        std::string serverUrl;
        // Makes the chance of both client and local server repeatable.
        std::optional<uint32_t> seed;
        // The local server's clock, called on its threads. Empty for the system's.
        std::function<int64_t()> clock;
        // Has the local server allow the debug screens.
        bool debug = false;
        bool smallDevice = false;
    };

    // Throws std::runtime_error with one line for the user.
    explicit Host(const Options& options);
    ~Host();

    const DataFolder& data() const { return data_; }
    DesktopShell& shell() { return shell_; }
    // Null with another server.
    server::LocalServer* localServer() { return server_.get(); }

private:
    DataFolder data_;
    std::unique_ptr<server::LocalServer> server_;
    DesktopShell shell_;
};

}  // namespace dugout
