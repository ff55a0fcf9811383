#include "server/http/Listener.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <list>

#include <arpa/inet.h>
#include <sys/socket.h>
#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer cannot follow fences, and the compiler refuses them. Asio's own locks order whatever it hands from
// one thread to another, so its fences are left out where races are looked for.
#define BOOST_ASIO_DISABLE_FENCED_BLOCK
#endif
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <strings.h>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using std::chrono::steady_clock;
using namespace std::chrono_literals;

// One thread serves every connection, so a slow client costs only its memory. Past this many, the oldest of those
// that wait for their client goes to make room.
constexpr std::size_t kMaxConnections = 128;
// On loopback a request arrives whole at once. A client that has not sent its head this long after connecting, or its
// body this long after the head, is let go, however it trickles.
constexpr auto kHeadTime = 1s;
constexpr auto kBodyTime = 1s;
// A client that has not taken its whole reply by then is let go too.
constexpr auto kReplyTime = 10s;
// After a reply, what the client still sends is read and dropped for a while: a connection closed with bytes unread
// is reset, and the client might lose the reply, a refusal above all, before it has read it.
constexpr auto kLingerTime = 500ms;
// Out of descriptors, accepting waits this long after letting a connection go.
constexpr auto kAcceptPause = 20ms;
constexpr std::size_t kMaxHeadBytes = 16 << 10;
constexpr std::size_t kMaxBodyBytes = 64 << 10;

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kMethodNotAllowed = 405;
constexpr int kPayloadTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kInternalError = 500;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// A page of another site can reach loopback under a name of its own (DNS rebinding); its requests name that site.
bool isOwnHost(const std::string& host, int port) {
    const std::size_t colon = host.rfind(':');
    const std::string name = colon == std::string::npos ? host : host.substr(0, colon);
    if (colon == std::string::npos ? port != 80 : host.substr(colon + 1) != std::to_string(port)) return false;
    if (name == "[::1]" || strcasecmp(name.c_str(), "localhost") == 0) return true;
    in_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24U) == 127;
}

Request toRequest(const http::request<http::string_body>& in) {
    const std::string_view target = in.target();
    const std::size_t query = target.find('?');
    Request request{.method = in.method() == http::verb::post ? POST : GET,
                    .path = std::string(target.substr(0, query)),
                    .token = std::string(in["qorToken"])};
    if (query != std::string_view::npos) addFormFields(target.substr(query + 1), request.fields);
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    const std::string_view type = in[http::field::content_type];
    if (type.size() >= kForm.size() && beast::iequals(type.substr(0, kForm.size()), kForm)) {
        addFormFields(in.body(), request.fields);
    }
    return request;
}

// Out of memory perhaps, so it allocates nothing.
void complain(const char* what, const char* why = nullptr) noexcept {
    std::fputs("server: ", stderr);
    std::fputs(what, stderr);
    if (why) {
        std::fputs(": ", stderr);
        std::fputs(why, stderr);
    }
    std::fputs("\n", stderr);
}

// A child process started by the game must not keep the port, or a client's connection, open after the game.
template <typename Socket>
void closeOnExec(Socket& socket) {
    ::fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
}

class Connection;

struct Hub {
    Hub(int wanted, std::function<Response(const Request&)> handle);
    void accept();
    void admit(tcp::socket socket);
    bool letOneGo();

    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer pause{io};
    std::function<Response(const Request&)> handle;
    // In the order they came.
    std::list<std::shared_ptr<Connection>> open;
    // What a client sends after its reply, thrown away.
    std::array<char, 16 << 10> scrap{};
    int port = 0;
    // Whether an accept, or the pause before one, is under way.
    bool accepting = false;
};

// Reads one request, has it answered and sends the reply, with a deadline for each part. Lives while the hub lists it
// or an operation of its own is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, tcp::socket socket) : hub_(hub), socket_(std::move(socket)), deadline_(hub.io) {
        parser_.header_limit(kMaxHeadBytes);
        parser_.body_limit(kMaxBodyBytes);
    }

    void start() {
        expireIn(kHeadTime);
        http::async_read_header(socket_, buffer_, parser_,
                                [self = shared_from_this()](error_code error, std::size_t) { self->onHead(error); });
    }

    /// Whether it waits for its client to send, rather than to take a reply.
    bool waitsToRead() const { return reading_; }

    void close() {
        if (closed_) return;
        closed_ = true;
        error_code ignored;
        socket_.close(ignored);
        deadline_.cancel();
        hub_.open.erase(place);
    }

    std::list<std::shared_ptr<Connection>>::iterator place;

private:
    void expireIn(steady_clock::duration span) {
        deadline_.expires_after(span);
        deadline_.async_wait([self = shared_from_this()](error_code error) {
            // A wait that had already ended when the deadline moved comes here all the same.
            if (!error && self->deadline_.expiry() <= steady_clock::now()) self->close();
        });
    }

    void onHead(error_code error) {
        if (closed_) return;
        if (error) return fail(error);
        const auto& head = parser_.get();
        if (head.method() != http::verb::get && head.method() != http::verb::post) return refuse(kMethodNotAllowed);
        if (head.count(http::field::host) > 1) return refuse(kBadRequest);
        // The game is never a web page; a page's request names the page's site, even when it asks for loopback.
        if (head.count(http::field::origin) > 0) return refuse(kForbidden);
        if (!isOwnHost(std::string(head[http::field::host]), hub_.port)) return refuse(kForbidden);
        if (parser_.is_done()) return answer();
        expireIn(kBodyTime);
        if (!beast::iequals(head[http::field::expect], "100-continue")) return readBody();
        asio::async_write(socket_, asio::buffer(kContinue), [self = shared_from_this()](error_code sent, std::size_t) {
            if (self->closed_) return;
            if (sent) return self->close();
            self->readBody();
        });
    }

    void readBody() {
        http::async_read(socket_, buffer_, parser_, [self = shared_from_this()](error_code error, std::size_t) {
            if (self->closed_) return;
            if (error) return self->fail(error);
            self->answer();
        });
    }

    // A request that breaks a rule of HTTP or a limit is refused; one that the client gave up on is dropped.
    void fail(error_code error) {
        if (error == http::error::body_limit) return refuse(kPayloadTooLarge);
        if (error == http::error::header_limit || error == http::error::buffer_overflow) return refuse(kHeadTooLarge);
        const bool ended = error == http::error::end_of_stream || error == http::error::partial_message;
        if (!ended && error.category() == beast::http::make_error_code(http::error::bad_target).category()) {
            return refuse(kBadRequest);
        }
        close();
    }

    void refuse(int status) { reply({.status = status, .body = "", .contentType = ""}); }

    void answer() {
        reading_ = false;
        // Nobody would read the reply; the request is not run, so that clients that leave at once cost no route.
        if (clientHasGone()) return close();
        Response response;
        try {
            response = hub_.handle(toRequest(parser_.get()));
        } catch (const std::exception& error) {
            complain("a request failed", error.what());
            response = {.status = kInternalError, .body = "", .contentType = ""};
        } catch (...) {
            complain("a request failed", "not a standard exception");
            response = {.status = kInternalError, .body = "", .contentType = ""};
        }
        reply(response);
    }

    // The game's clients never close their side before the reply has come, so a connection that has ended (or been
    // reset) once the whole request is in has been given up.
    bool clientHasGone() {
        char next = 0;
        const ssize_t got = ::recv(socket_.native_handle(), &next, 1, MSG_PEEK | MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    }

    void reply(const Response& response) {
        reading_ = false;
        // The length promises more than comes; the connection breaks after half the body.
        const bool cut = response.status == kCutConnection;
        const int status = cut ? kOk : response.status;
        const std::string_view reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
        out_ = fmt::format("HTTP/1.1 {} {}\r\n", status, reason);
        if (!response.contentType.empty()) out_ += fmt::format("Content-Type: {}\r\n", response.contentType);
        out_ += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", response.body.size() + (cut ? 1 : 0));
        out_.append(response.body, 0, cut ? response.body.size() / 2 : response.body.size());
        expireIn(kReplyTime);
        asio::async_write(socket_, asio::buffer(out_), [self = shared_from_this(), cut](error_code error, std::size_t) {
            if (self->closed_) return;
            if (error || cut) return self->close();
            self->linger();
        });
    }

    void linger() {
        reading_ = true;
        out_ = {};
        error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        expireIn(kLingerTime);
        drain();
    }

    void drain() {
        socket_.async_read_some(asio::buffer(hub_.scrap), [self = shared_from_this()](error_code error, std::size_t) {
            if (self->closed_) return;
            if (error) return self->close();
            self->drain();
        });
    }

    Hub& hub_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    beast::flat_buffer buffer_{2 * kMaxHeadBytes};
    http::request_parser<http::string_body> parser_;
    std::string out_;
    bool reading_ = true;
    bool closed_ = false;
};

Hub::Hub(int wanted, std::function<Response(const Request&)> handle) : handle(std::move(handle)) {
    const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<std::uint16_t>(wanted));
    error_code error;
    acceptor.open(endpoint.protocol(), error);
    // Lets a new server take the port at once after the last one; a second one that listens is still refused.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    // The kernel's queue holds no more than the listener keeps open: past that a client waits for its own retry,
    // rather than the listener for every request that waits there, answered or given up.
    if (!error) acceptor.listen(static_cast<int>(kMaxConnections), error);
    if (error) throw std::runtime_error(fmt::format("cannot listen on port {}", wanted));
    closeOnExec(acceptor);
    port = acceptor.local_endpoint().port();
    accept();
}

void Hub::accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        accepting = false;
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            admit(std::move(socket));
            return accept();
        }
        if (error == asio::error::no_descriptors || error == std::errc::too_many_files_open_in_system ||
            error == asio::error::no_buffer_space || error == asio::error::no_memory) {
            letOneGo();
            pause.expires_after(kAcceptPause);
            pause.async_wait([this](error_code waited) {
                accepting = false;
                if (!waited) accept();
            });
            accepting = true;
            return;
        }
        accept();
    });
    accepting = true;
}

void Hub::admit(tcp::socket socket) {
    closeOnExec(socket);
    // With no room and nobody to let go, the new one is closed as it goes.
    if (open.size() >= kMaxConnections && !letOneGo()) return;
    error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    auto connection = std::make_shared<Connection>(*this, std::move(socket));
    connection->place = open.insert(open.end(), connection);
    connection->start();
}

// The oldest that waits for its client to send, else the oldest that waits for it to take its reply.
bool Hub::letOneGo() {
    for (const bool reading : {true, false}) {
        for (const std::shared_ptr<Connection>& connection : open) {
            if (connection->waitsToRead() != reading) continue;
            const std::shared_ptr<Connection> kept = connection;
            kept->close();
            return true;
        }
    }
    return false;
}

}  // namespace

class Listener::Loop : public Hub {
    using Hub::Hub;
};

Listener::Listener(int port, std::function<Response(const Request&)> handle)
    : loop_(std::make_unique<Loop>(port, std::move(handle))), port_(loop_->port), thread_([this] { serve(); }) {}

void Listener::serve() noexcept {
    // What a handler throws (out of memory, say) leaves the loop here; the loop goes on, accepting again if that was
    // where it failed, and the connection whose handler it was is let go by its deadline.
    for (;;) {
        try {
            if (!loop_->accepting) loop_->accept();
            loop_->io.run();
            return;
        } catch (const std::exception& error) {
            complain("the listener's loop failed", error.what());
        } catch (...) {
            complain("the listener's loop failed", "not a standard exception");
        }
    }
}

Listener::~Listener() {
    // Only a request being answered finishes first; every other connection is dropped where it stands.
    loop_->io.stop();
    thread_.join();
}

}  // namespace server
