#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/http/Request.h"

namespace server {

/// Takes HTTP requests on a loopback port. One thread of its own reads and writes every connection and hands each
/// request, once it has come whole, to `handle`, one at a time. Destruction lets every connection go at once, only
/// waiting for a request that `handle` is answering.
class Listener {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when the port is taken.
    Listener(int port, std::function<Response(const Request&)> handle);
    ~Listener();

    int port() const { return port_; }

private:
    void serve() noexcept;

    class Loop;
    std::unique_ptr<Loop> loop_;
    int port_;
    std::thread thread_;
};

}  // namespace server
