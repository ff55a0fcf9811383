#include "server/http/Listener.h"

#include <chrono>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <strings.h>

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// Each connection holds a thread while its request comes in, so a few clients that connect and stall must leave
// enough of them for the game. Requests still run one at a time: the server takes them in turn.
constexpr std::size_t kThreads = 32;
// On loopback a request arrives whole at once; a client that waits longer than this between parts is let go.
constexpr std::chrono::milliseconds kReadTimeout{500};
// A connection that sends nothing at all is closed after this long.
constexpr time_t kFirstByteTimeoutSeconds = 1;
constexpr std::size_t kMaxBodyBytes = 64 << 10;

// A page of another site can reach loopback under a name of its own (DNS rebinding); its requests name that site.
bool isOwnHost(const std::string& host, int port) {
    const std::size_t colon = host.rfind(':');
    const std::string name = colon == std::string::npos ? host : host.substr(0, colon);
    if (colon == std::string::npos ? port != 80 : host.substr(colon + 1) != std::to_string(port)) return false;
    if (name == "[::1]" || strcasecmp(name.c_str(), "localhost") == 0) return true;
    in_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24U) == 127;
}

Request toRequest(const httplib::Request& in) {
    return {.method = in.method == "POST" ? POST : GET,
            .path = in.target.substr(0, in.target.find('?')),
            .fields = {in.params.begin(), in.params.end()},
            .token = in.get_header_value("qorToken")};
}

}  // namespace

class Listener::Http : public httplib::Server {
public:
    Http() {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodyBytes);
        set_read_timeout(kReadTimeout);
        set_keep_alive_timeout(kFirstByteTimeoutSeconds);
        // An idle connection would hold a thread, and hold up stopping; a new one costs next to nothing on loopback.
        set_keep_alive_max_count(1);
        // The library's default lets a second process share the port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    int bindLoopback(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
        // With the library's queue of five, a burst of connections waits a second for the kernel's retry.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

Listener::Listener(int port, std::function<Response(const Request&)> handle)
    : http_(std::make_unique<Http>()), port_(http_->bindLoopback(port)) {
    const auto answer = [this, handle = std::move(handle)](const httplib::Request& in, httplib::Response& out) {
        if (!isOwnHost(in.get_header_value("Host"), port_)) {
            out.status = 403;
            return;
        }
        const Response response = handle(toRequest(in));
        if (response.status == kCutConnection) {
            // The length promises more than comes; giving up after the first part drops the connection.
            out.set_content_provider(response.body.size() + 1, response.contentType,
                                     [body = response.body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0 && !body.empty()) sink.write(body.data(), body.size() / 2);
                                         return false;
                                     });
            return;
        }
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    http_->Get(".*", answer).Post(".*", answer);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that comes before the loop has started would be missed.
    while (!http_->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    http_->stop();
    thread_.join();
}

}  // namespace server
