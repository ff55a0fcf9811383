#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/Routes.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

Json echo(World&, Team&, const Request& request) {
    return {{"word", request.text("word", 3)}, {"ids", request.integers("ids")}, {"n", request.integer("n", 1, 5)}};
}

Json literal(World&, const Request&) {
    return "literal";
}

Json crash(World&, Team& me, const Request&) {
    me.ap = 0;
    throw std::logic_error("a fault on purpose");
}

const Routes routes{
    {POST, "/test/{word}", echo},
    {POST, "/test/@all", literal, kPublic},
    {POST, "/test/crash", crash},
};

using HttpTest = ServerTest;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A client that sends what it is told, as slowly as it likes.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    void send(std::string_view bytes) const {
        EXPECT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }

    // Until the server closes the connection.
    std::string receive() const {
        std::string received;
        char buffer[4096];
        for (ssize_t got = 0; (got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;) received.append(buffer, got);
        return received;
    }

private:
    int socket_;
};

int portOf(const std::string& baseUrl) {
    return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
}

TEST_F(HttpTest, TheGameIsAnsweredBesideConnectionsThatStallHalfWay) {
    options.listen = true;
    restart();
    const int port = portOf(server->baseUrl());
    const std::string head = fmt::format(
        "POST /korvath/api/test/a HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nqorToken: {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 12\r\n\r\n",
        port, me.token);
    // Silent after connecting, after half the head, and after the head and half the body.
    const std::string stalls[] = {"", head.substr(0, head.size() / 2), head + "ids=&"};
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        slow.back()->send(stalls[i % std::size(stalls)]);
    }
    // Let the server take them all up first.
    std::this_thread::sleep_for(milliseconds(200));

    httplib::Client client(server->baseUrl());
    client.set_read_timeout(std::chrono::seconds(60));
    const auto start = steady_clock::now();
    const auto reply =
        client.Post("/korvath/api/test/a", {{"qorToken", me.token}}, "ids=&n=1", "application/x-www-form-urlencoded");
    const auto took = std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_LT(took.count(), 500) << "milliseconds for a request beside 16 stalled connections";
}

TEST_F(HttpTest, OnlyAHostOfThisMachineAndPortIsAnswered) {
    options.listen = true;
    restart();
    int seen = 0;
    server->setInterceptor([&](const Request&, const auto& proceed) {
        ++seen;
        return proceed();
    });
    const int port = portOf(server->baseUrl());
    const auto statusFor = [&](const std::string& host) {
        httplib::Client client(server->baseUrl());
        const auto reply = client.Post("/korvath/api/platform/guest/create", {{"Host", host}},
                                       "did=", "application/x-www-form-urlencoded");
        return reply ? reply->status : 0;
    };
    for (const std::string host : {"127.0.0.1:{}", "localhost:{}", "LocalHost:{}", "127.4.5.6:{}", "[::1]:{}"}) {
        EXPECT_EQ(statusFor(fmt::format(fmt::runtime(host), port)), 200) << host;
    }
    EXPECT_EQ(seen, 5);
    for (const std::string host :
         {"rebound.example:{}", "127.0.0.1:{}0", "127.0.0.1", "localhost", "localhost.rebound.example:{}",
          "127.0.0.1.rebound.example:{}", "127.0.0.1:{}:{}", "127.0.0.256:{}", "127.1:{}", "0.0.0.0:{}", "[::2]:{}",
          "127.0.0.1@rebound.example:{}", ":{}", ""}) {
        EXPECT_EQ(statusFor(fmt::format(fmt::runtime(host), port, port)), 403) << host;
    }
    // Nor without a name at all.
    const RawConnection nameless(port);
    nameless.send("POST /korvath/api/platform/guest/create HTTP/1.0\r\nContent-Length: 4\r\n\r\ndid=");
    EXPECT_TRUE(nameless.receive().starts_with("HTTP/1.1 403")) << "no Host";
    EXPECT_EQ(seen, 5) << "a refused request reached the routes";
}

TEST_F(HttpTest, ARequestTravelsOverLoopbackAndTheInterceptorSeesIt) {
    options.listen = true;
    restart();
    httplib::Client client(server->baseUrl());
    client.set_url_encode(false);
    const auto ask = [&] {
        return client.Post("/korvath/api/test/%ED%99%88%2F%25?n=5", {{"qorToken", me.token}},
                           httplib::Params{{"ids", "4,-2,"}});
    };
    const Json envelope = Json::parse(ask()->body);
    EXPECT_EQ(envelope["time"], Json(now.load()));
    EXPECT_EQ(envelope["data"].dump(), R"({"word":"홈/%","ids":[4,-2],"n":5})");

    server->setInterceptor([](const Request& request, auto&) { return Response{503, request.fields.at("ids")}; });
    const auto failed = ask();
    EXPECT_EQ(failed->status, 503);
    EXPECT_EQ(failed->body, "4,-2,");
}

TEST_F(HttpTest, BadRequestsGetAResultCode) {
    const Fields good{{"ids", ""}, {"n", 1}};
    EXPECT_EQ(send(POST, "/test/a", good).code, "SUCCESS");
    EXPECT_EQ(post("/test/@all"), Json("literal"));
    EXPECT_EQ(send(GET, "/test/a", good).code, "UNKNOWN_REQUEST");
    for (const std::string word : {"long", "%0A", "%FF", "%C0%80", "%ED%A0%80", "%EA%B0"}) {
        EXPECT_EQ(send(POST, "/test/" + word, good).code, kInvalidParameter) << word;
    }
    for (const Fields& bad : {Fields{{"ids", ""}}, Fields{{"ids", ""}, {"n", 6}}, Fields{{"ids", ""}, {"n", "1x"}},
                              Fields{{"ids", "99999999999"}, {"n", 1}}}) {
        EXPECT_EQ(send(POST, "/test/a", bad).code, kInvalidParameter) << Json(bad).dump();
    }
    for (const std::string& token : {std::string(), me.token + "0"}) {
        me.token = token;
        EXPECT_EQ(send(POST, "/test/a", good).code, "INVALID_TOKEN");
    }
}

TEST_F(HttpTest, AFaultInARouteChangesNothing) {
    const int ap = team().ap;
    EXPECT_EQ(send(POST, "/test/crash").code, "HTTP 500");
    EXPECT_EQ(team().ap, ap);
}

}  // namespace
}  // namespace server
