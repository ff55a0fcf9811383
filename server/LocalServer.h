#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/http/Request.h"

namespace server {

class World;

struct Options {
    /// Holds the saved game. Made if missing; only one server at a time can use it.
    std::filesystem::path dataDir;
    /// The built assets, with data/, script/ and storage/ in it.
    std::filesystem::path assetDir;
    /// 0 takes any free port.
    int port = 0;
    /// Makes every draw repeatable. Secrets never come from it.
    std::optional<std::uint64_t> seed;
    /// Milliseconds since 1970, called on the server's threads. Empty for the system's clock.
    std::function<std::int64_t()> clock;
    /// Lets clients open their debug screens.
    bool debug = false;
    /// Without a socket, requests come only through `handle`.
    bool listen = true;
};

/// The game server, serving on loopback from construction to destruction. Requests run one at a time, and every
/// member may be called from any thread.
class LocalServer {
public:
    /// Stands between each request and its route. `proceed` runs the route: return what it returns, changed or not, or
    /// answer without calling it. Runs on a thread of the server, never two at once.
    using Interceptor = std::function<Response(const Request&, const std::function<Response()>& proceed)>;

    /// Throws std::runtime_error when the folder or the port is taken, or the saved game is of a later version.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    /// "http://127.0.0.1:PORT"
    const std::string& baseUrl() const;

    Response handle(const Request& request);

    /// Runs `change` as one transaction. What it throws rolls the transaction back and reaches the caller.
    void transact(const std::function<void(World&)>& change);

    void setInterceptor(Interceptor interceptor);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
