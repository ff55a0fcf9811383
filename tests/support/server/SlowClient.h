#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace server {

/// A client over loopback that sends what it is told, as slowly as it likes.
class RawConnection {
public:
    explicit RawConnection(int port);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    /// False once the server has let the connection go.
    bool send(std::string_view bytes) const;
    /// What comes until the server closes the connection, or until `patience` has passed.
    std::string receive(std::chrono::milliseconds patience = std::chrono::seconds(10)) const;
    /// What has come by the time the first bytes do, or "" after `patience`.
    std::string receiveSome(std::chrono::milliseconds patience) const;
    /// Whether the server closes the connection before `deadline`; what it sends first is read and dropped.
    bool closedBefore(std::chrono::steady_clock::time_point deadline) const;

private:
    int socket_;
};

/// A head for `path` on the port, as the game sends it, form fields to follow.
std::string headFor(int port, std::string_view path, std::size_t contentLength);

/// Sends each text to its connection a byte every `gap` on a thread of its own, until every text has gone whole, the
/// server has let each go, `limit` has passed or it is destroyed.
class Trickle {
public:
    struct Part {
        const RawConnection* connection;
        std::string text;
    };

    explicit Trickle(std::vector<Part> parts, std::chrono::milliseconds gap = std::chrono::milliseconds(100),
                     std::chrono::milliseconds limit = std::chrono::seconds(5));
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;
    ~Trickle();

private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

int portOf(const std::string& baseUrl);

}  // namespace server
