#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/http/Request.h"

namespace server {

/// Takes HTTP requests on a loopback port, on threads of its own. Destruction waits for those under way.
class Listener {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when the port is taken.
    Listener(int port, std::function<Response(const Request&)> handle);
    ~Listener();

    int port() const { return port_; }

private:
    class Http;
    std::unique_ptr<Http> http_;
    int port_;
    std::thread thread_;
};

}  // namespace server
