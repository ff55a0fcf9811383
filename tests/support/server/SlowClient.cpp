#include "tests/support/server/SlowClient.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Whether the socket can be read before the deadline.
bool readable(int socket, steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    return ::poll(&waiting, 1, static_cast<int>(std::max<long>(left, 0))) == 1;
}

}  // namespace

RawConnection::RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

RawConnection::~RawConnection() {
    ::close(socket_);
}

bool RawConnection::send(std::string_view bytes) const {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::receive(milliseconds patience) const {
    const auto deadline = steady_clock::now() + patience;
    std::string received;
    char buffer[4096];
    ssize_t got = 0;
    while (readable(socket_, deadline) && (got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0) {
        received.append(buffer, got);
    }
    return received;
}

std::string RawConnection::receiveSome(milliseconds patience) const {
    char buffer[4096];
    if (!readable(socket_, steady_clock::now() + patience)) return {};
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    return got > 0 ? std::string(buffer, got) : std::string();
}

bool RawConnection::closedBefore(steady_clock::time_point deadline) const {
    char buffer[4096];
    while (readable(socket_, deadline)) {
        if (::recv(socket_, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return false;
}

std::string headFor(int port, std::string_view path, std::size_t contentLength) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n",
        path, port, contentLength);
}

Trickle::Trickle(std::vector<Part> parts, milliseconds gap, milliseconds limit) {
    thread_ = std::thread([this, parts = std::move(parts), gap, limit] {
        const auto end = steady_clock::now() + limit;
        std::vector<bool> done(parts.size());
        for (std::size_t sent = 0; !stop_ && steady_clock::now() < end; ++sent) {
            bool any = false;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (done[i] || sent >= parts[i].text.size()) continue;
                done[i] = !parts[i].connection->send(std::string_view(parts[i].text).substr(sent, 1));
                any = true;
            }
            if (!any) return;
            std::this_thread::sleep_for(gap);
        }
    });
}

Trickle::~Trickle() {
    stop_ = true;
    thread_.join();
}

int portOf(const std::string& baseUrl) {
    return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
}

}  // namespace server
