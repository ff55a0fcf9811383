#include <chrono>
#include <future>
#include <new>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/Routes.h"
#include "tests/support/server/ServerTest.h"
#include "tests/support/server/SlowClient.h"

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

Json throwAnything(World&, Team& me, const Request&) {
    me.ap = 0;
    throw 42;  // NOLINT: what no route should throw, on purpose
}

Json setAp(World&, Team& me, const Request& request) {
    me.ap = request.integer("ap");
    return nullptr;
}

// More than loopback holds on its way, so that a client that does not read it keeps the server writing.
Response large(World&, const Request&) {
    return {.body = std::string(32 << 20, 'x')};
}

const Routes routes{
    {POST, "/test/{word}", echo},           {GET, "/test/large", large, kRaw}, {POST, "/test/ap", setAp},
    {POST, "/test/@all", literal, kPublic}, {POST, "/test/crash", crash},      {POST, "/test/throw", throwAnything},
};

class HttpTest : public ServerTest {
protected:
    /// The server again, on a port of its own.
    int listen() {
        options.listen = true;
        restart();
        return portOf(server->baseUrl());
    }

    /// From now on, `routed` counts the requests that reach the routes.
    void countRouted() {
        server->setInterceptor([this](const Request&, const auto& proceed) {
            ++routed;
            return proceed();
        });
    }

    /// From now on, `routed` counts the requests that reach the routes. A client's first request, whose reply it
    /// waits for, holds the listener until `letGo` is called; the thread returned is that client.
    std::thread holdFirst(int port) {
        server->setInterceptor([this](const Request&, const auto& proceed) {
            if (!held.exchange(true)) released.wait();
            ++routed;
            return proceed();
        });
        std::thread client([this, port] {
            const RawConnection connection(port);
            connection.send(apRequest(port, 1));
            connection.receive();
        });
        while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return client;
    }

    /// A request that sets my AP, whole, as the game sends it.
    std::string apRequest(int port, int ap) const {
        const std::string form = fmt::format("ap={}", ap);
        return fmt::format(
            "POST /korvath/api/test/ap HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nqorToken: {}\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            port, me.token, form.size(), form);
    }

    std::atomic<int> routed = 0;
    std::atomic<bool> held = false;
    std::promise<void> letGo;
    std::shared_future<void> released = letGo.get_future().share();
};
using std::chrono::milliseconds;
using std::chrono::steady_clock;

TEST_F(HttpTest, TheGameIsAnsweredBesideManySlowConnectionsAndEachIsLetGo) {
    const int port = listen();
    const std::string head = fmt::format(
        "POST /korvath/api/test/a HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nqorToken: {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 12\r\n\r\n",
        port, me.token);
    // Silent after connecting, after half the head, and after the head and half the body; the head a byte at a
    // time, and the body a byte at a time after the head. More of them than the server keeps open.
    const std::string stalls[] = {"", head.substr(0, head.size() / 2), head + "ids=&"};
    std::vector<std::unique_ptr<RawConnection>> slow;
    std::vector<Trickle::Part> trickled;
    for (int i = 0; i < 300; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        if (i % 5 < 3) {
            slow.back()->send(stalls[i % 5]);
        } else if (i % 5 == 3) {
            trickled.push_back({slow.back().get(), head});
        } else {
            slow.back()->send(head);
            trickled.push_back({slow.back().get(), "ids=&n=1&xyz"});
        }
    }
    // The last one connected then: on a busy machine, a connection past the kernel's queue waits for its retry.
    const auto opened = steady_clock::now();
    const Trickle trickle(std::move(trickled));
    std::this_thread::sleep_for(milliseconds(200));

    httplib::Client client(server->baseUrl());
    client.set_read_timeout(std::chrono::seconds(5));
    const auto start = steady_clock::now();
    const auto reply =
        client.Post("/korvath/api/test/a", {{"qorToken", me.token}}, "ids=&n=1", "application/x-www-form-urlencoded");
    const auto took = std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_LT(took.count(), 1000) << "milliseconds for a request beside 300 slow connections";

    // However they trickle, a head has a second and a body another.
    const auto deadline = opened + milliseconds(2500);
    int open = 0;
    for (const auto& connection : slow) open += connection->closedBefore(deadline) ? 0 : 1;
    EXPECT_EQ(open, 0) << "connections still open 2.5 s after they were opened";
}

TEST_F(HttpTest, PastTheCapTheOldestConnectionGoesFirst) {
    const int port = listen();
    // More than the server keeps open, all silent.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 200; ++i) silent.push_back(std::make_unique<RawConnection>(port));
    std::this_thread::sleep_for(milliseconds(200));
    const std::string form = "ids=&n=1";
    const RawConnection& late = *silent[silent.size() - 2];
    late.send(
        fmt::format("POST /korvath/api/test/a HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nqorToken: {}\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    port, me.token, form.size(), form));
    EXPECT_TRUE(late.receive().starts_with("HTTP/1.1 200")) << "one of the latest was let go";
    EXPECT_TRUE(silent.front()->closedBefore(steady_clock::now() + milliseconds(300))) << "the first is still open";
}

TEST_F(HttpTest, OnlyAHostOfThisMachineAndPortIsAnswered) {
    const int port = listen();
    countRouted();
    const auto statusFor = [&](const std::string& host) {
        httplib::Client client(server->baseUrl());
        const auto reply = client.Post("/korvath/api/platform/guest/create", {{"Host", host}},
                                       "did=", "application/x-www-form-urlencoded");
        return reply ? reply->status : 0;
    };
    for (const std::string host : {"127.0.0.1:{}", "localhost:{}", "LocalHost:{}", "127.4.5.6:{}", "[::1]:{}"}) {
        EXPECT_EQ(statusFor(fmt::format(fmt::runtime(host), port)), 200) << host;
    }
    EXPECT_EQ(routed, 5);
    for (const std::string host :
         {"rebound.example:{}", "127.0.0.1:{}0", "127.0.0.1", "localhost", "localhost.rebound.example:{}",
          "127.0.0.1.rebound.example:{}", "127.0.0.1:{}:{}", "127.0.0.256:{}", "127.1:{}", "0.0.0.0:{}", "[::2]:{}",
          "127.0.0.1@rebound.example:{}", ":{}", ""}) {
        EXPECT_EQ(statusFor(fmt::format(fmt::runtime(host), port, port)), 403) << host;
    }
    // A page of any site, this one's included, says where it comes from; the game never does.
    for (const std::string origin : {"http://127.0.0.1:{}", "http://localhost:{}", "null", ""}) {
        httplib::Client client(server->baseUrl());
        const auto reply = client.Post("/platform/guest/create", {{"Origin", fmt::format(fmt::runtime(origin), port)}},
                                       "did=", "application/x-www-form-urlencoded");
        EXPECT_EQ(reply ? reply->status : 0, 403) << "Origin: " << origin;
    }
    const auto statusOfRaw = [&](const std::string& text) {
        const RawConnection connection(port);
        connection.send(text);
        return connection.receive().substr(0, 12);
    };
    const std::string named = fmt::format("Host: 127.0.0.1:{}\r\n", port);
    const std::string tail = "Content-Length: 4\r\n\r\ndid=";
    EXPECT_EQ(statusOfRaw("POST /platform/guest/create HTTP/1.1\r\n" + named + named + tail), "HTTP/1.1 400");
    EXPECT_EQ(statusOfRaw("POST /platform/guest/create HTTP/1.1\r\n" + named + "Host: rebound.example\r\n" + tail),
              "HTTP/1.1 400");
    EXPECT_EQ(statusOfRaw("POST /platform/guest/create HTTP/1.0\r\n" + tail), "HTTP/1.1 403") << "no Host";
    EXPECT_EQ(routed, 5) << "a refused request reached the routes";
}

TEST_F(HttpTest, ABodyOverTheLimitIsRefusedHoweverItIsSentAndBeforeItIsHeld) {
    const int port = listen();
    countRouted();
    const std::string piece(16 << 10, 'x');
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
    const std::string chunked = fmt::format(
        "POST /platform/guest/create HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n\r\n",
        port);
    constexpr std::size_t kPieces = 4096;  // 64 MB
    struct Case {
        std::string name;
        std::string head;
        std::string piece;
    };
    for (const Case& sent :
         {Case{"chunked", chunked, chunk},
          Case{"with a length", headFor(port, "/platform/guest/create", kPieces * piece.size()), piece}}) {
        const RawConnection connection(port);
        std::atomic<std::size_t> pieces = 0;
        std::atomic<bool> stop = false;
        std::thread sender([&] {
            if (!connection.send(sent.head)) return;
            while (!stop && pieces < kPieces && connection.send(sent.piece)) ++pieces;
        });
        const std::string reply = connection.receiveSome(std::chrono::seconds(10));
        const std::size_t piecesThen = pieces;
        stop = true;
        sender.join();
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 413")) << sent.name << ": " << reply.substr(0, 40);
        EXPECT_LT(piecesThen, kPieces) << sent.name << ": refused only once it had come whole";
    }
    EXPECT_EQ(routed, 0) << "a refused request reached the routes";

    // Under the limit, a body is taken however it comes.
    const RawConnection connection(port);
    connection.send(chunked + "2\r\ndi\r\n2\r\nd=\r\n0\r\n\r\n");
    const std::string reply = connection.receive();
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    EXPECT_NE(reply.find("guest_uid"), std::string::npos) << reply;
}

TEST_F(HttpTest, StoppingWaitsForNoClientAndKeepsWhatWasAnswered) {
    const int port = listen();
    httplib::Client client(server->baseUrl());
    const auto reply =
        client.Post("/korvath/api/test/ap", {{"qorToken", me.token}}, "ap=7", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(Json::parse(reply->body)["resultCode"], Json("SUCCESS"));

    // The body that trickles stops a byte short of its length, so that however slowly the server comes to stop, the
    // request it holds is never whole.
    const std::string head = fmt::format(
        "POST /korvath/api/test/ap HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nqorToken: {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 5\r\n\r\n",
        port, me.token);
    const RawConnection silent(port), headFirst(port), bodyFirst(port), unread(port);
    bodyFirst.send(head);
    unread.send(fmt::format("GET /test/large HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port));
    const Trickle trickle({{&headFirst, head}, {&bodyFirst, "ap=8"}}, milliseconds(100), std::chrono::seconds(5));
    // The server is writing the reply that nobody reads on.
    ASSERT_FALSE(unread.receiveSome(std::chrono::seconds(10)).empty());
    const auto start = steady_clock::now();
    server.reset();
    const auto took = std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
    EXPECT_LT(took.count(), 1000) << "milliseconds to stop beside clients that trickle or do not read";

    restart();
    EXPECT_EQ(team().ap, 7);
}

TEST_F(HttpTest, ARequestTravelsOverLoopbackAndTheInterceptorSeesIt) {
    listen();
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

TEST(FormFieldsTest, AreReadAsTheGameAndTheJavaHostEncodeThem) {
    std::map<std::string, std::string> fields{{"q", "from the query"}};
    addFormFields("q=body&a=%EA%B0%80+b%2B&a=again&&=nameless&empty=&bare&bad=%4&%41%3D=x%ZZ", fields);
    const std::map<std::string, std::string> expected{
        {"q", "from the query"}, {"a", "가 b+"}, {"empty", ""}, {"bare", ""}, {"bad", "%4"}, {"A=", "x%ZZ"}};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(percentDecode("a+b%2F%zz%"), "a+b/%zz%") << "a path keeps its plus signs";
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

TEST_F(HttpTest, ARequestWhoseClientHasGoneIsNotRun) {
    const int port = listen();
    std::thread first = holdFirst(port);
    // Whole requests whose clients close at once, and then one whose client waits for its reply.
    for (int ap = 2; ap <= 4; ++ap) RawConnection(port).send(apRequest(port, ap));
    const RawConnection waiting(port);
    waiting.send(apRequest(port, 9));
    std::this_thread::sleep_for(milliseconds(100));
    letGo.set_value();
    EXPECT_TRUE(waiting.receive().starts_with("HTTP/1.1 200"));
    first.join();
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(routed, 2) << "requests of clients that had gone were run";
    EXPECT_EQ(team().ap, 9);
}

TEST_F(HttpTest, TheKernelQueuesNoMoreConnectionsThanTheListenerKeeps) {
    const int port = listen();
    std::thread first = holdFirst(port);
    // While the listener answers, connections wait in the kernel's queue, and past its length are not taken.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> tried;
    for (int i = 0; i < 400; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        tried.push_back({.fd = socket, .events = POLLOUT, .revents = 0});
    }
    std::this_thread::sleep_for(milliseconds(300));
    ::poll(tried.data(), tried.size(), 0);
    const auto connected = std::ranges::count_if(tried, [](const pollfd& each) { return each.revents == POLLOUT; });
    letGo.set_value();
    first.join();
    for (const pollfd& each : tried) ::close(each.fd);
    EXPECT_LE(connected, 128 + 8) << "connections the kernel took while the listener was busy";
    EXPECT_GE(connected, 64);
}

TEST_F(HttpTest, WhateverIsThrownIsAnsweredAndTheGameGoesOn) {
    EXPECT_EQ(send(POST, "/test/throw").code, "HTTP 500");
    const int port = listen();
    httplib::Client client(server->baseUrl());
    const auto statusOf = [&](const std::string& path, int ap) {
        const auto reply = client.Post("/korvath/api" + path, {{"qorToken", me.token}}, fmt::format("ap={}", ap),
                                       "application/x-www-form-urlencoded");
        return reply ? reply->status : 0;
    };
    EXPECT_EQ(statusOf("/test/throw", 0), 500);
    EXPECT_EQ(statusOf("/test/ap", 3), 200);
    // Outside a route, as the listener hands the request on.
    int thrown = 0;
    server->setInterceptor([&](const Request&, const auto&) -> Response {
        if (++thrown == 1) throw 42;  // NOLINT: on purpose
        throw std::bad_alloc();
    });
    EXPECT_EQ(statusOf("/test/ap", 5), 500);
    EXPECT_EQ(statusOf("/test/ap", 5), 500);
    server->setInterceptor(nullptr);
    const RawConnection connection(port);
    connection.send(apRequest(port, 7));
    EXPECT_TRUE(connection.receive().starts_with("HTTP/1.1 200"));
    EXPECT_EQ(team().ap, 7);
}

}  // namespace
}  // namespace server
