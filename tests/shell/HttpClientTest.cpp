/*
 * Tests the HTTP client against a real server on this machine and, in `HostHttpTest`, against a
 * scripted host service. A request enters through `send()`, is carried once `start()` has been
 * called, and comes back from `getFinishedRequest()` as the same object with its response filled
 * in. A failed transfer takes that path too, with status 0. The count of open transfers and the
 * frame state are static in `IOSHttpClient`, so a test must end the frames it began.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "kiv/http/EncryptUtils.h"
#include "kiv/http/HttpClientFactory.h"
#include "kiv/http/IOSHttpClient.h"
#include "kiv/http/Url.h"
#include "shell/HttpService.h"
#include "tests/support/shell/MemoryShell.h"

namespace dugout {
namespace {

using namespace std::chrono_literals;

class PortableHttpTest : public testing::Test {
protected:
    PortableHttpTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + " " + request.body + " " + request.get_header_value("token") +
                            request.get_header_value("secure-key");
        };
        server_.Get("/echo", echo).Post("/echo", echo);
        server_.Get("/port",
                    [](const auto& request, auto& response) { response.body = std::to_string(request.remote_port); });
        server_.Get("/slow", [this](const auto&, auto&) {
            // Tells the test that the request is being handled, then holds the reply until
            // `released_` is set or 20 seconds pass. A promise can be set and its future fetched
            // only once, so a test may ask for this path just once.
            arrived_.set_value();
            released_.get_future().wait_for(20s);
        });
        server_.Get("/ping", [this](const auto&, auto&) {
            // Compares with exactly 2, because setting the promise again at a third ping would
            // throw.
            if (++pings_ == 2) released_.set_value();
        });
        server_.Get("/cut", [](const auto&, httplib::Response& response) {
            // Announces 100 bytes, sends four and gives up, so the client sees a response that
            // ends too early.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~PortableHttpTest() override {
        client_.reset();
        // stop() has to come before join(), as the thread runs the server's loop until then.
        // Destroying a thread that was not joined would end the whole program.
        server_.stop();
        thread_.join();
    }

    HttpRequestPtr get(const std::string& path) { return std::make_shared<HttpRequest>(HttpMethod::GET, base_ + path); }

    // Needs a started client with nothing else queued, since the next finished request must be
    // this one. Status -1 marks a request that got no response object at all, which differs from
    // the 0 of a failed transfer.
    HttpResponse exchange(const HttpRequestPtr& request) {
        client_->send(request);
        EXPECT_TRUE(IOSHttpClient::waitForTransfers(15s));
        EXPECT_EQ(client_->getFinishedRequest(), request);
        return request->response ? *request->response : HttpResponse{-1};
    }

    httplib::Server server_;
    std::thread thread_;
    std::string base_;
    std::promise<void> arrived_;
    std::promise<void> released_;
    std::atomic<int> pings_ = 0;
    std::unique_ptr<HttpClient> client_ = HttpClientFactory::newInstance(5000, 30000);
};

TEST_F(PortableHttpTest, ASecurePostCarriesItsSortedEscapedFormOrWhatACipherMakesOfIt) {
    client_->start();
    auto post = std::make_shared<HttpRequest>(HttpMethod::POST, base_ + "/echo");
    post->addPostData("b", "x y&한");
    post->addPostData("a", "1");
    // For form fields the first value of a name wins, for headers the last: "a" stays 1, while
    // "token" becomes "T".
    post->addPostData("a", "ignored");
    post->addHeader("token", "replaced");
    post->addHeader("token", "T");
    post->setSecure(true);
    // The fields are sorted by name, and each pair ends in "&", the last one too. In the value,
    // the space becomes %20, the "&" %26 and "한" its three UTF-8 bytes.
    EXPECT_EQ(exchange(post).body, "POST a=1&b=x%20y%26%ED%95%9C& T");

    EncryptUtils::getInstance()->setCipher([](const std::string& text) {
        // The text becomes the body and "K" the secure-key header: the first three characters of
        // the form are "a=1", and the echo puts "K" right after the token "T".
        return EncryptUtils::Encrypted{"K", text.substr(0, 3)};
    });
    EXPECT_EQ(exchange(post).body, "POST a=1 TK");
    // The cipher sits in a shared instance, so leaving it set would change the secure posts of
    // later tests.
    EncryptUtils::getInstance()->setCipher(nullptr);
}

TEST_F(PortableHttpTest, DeliversInOrderOverOneConnectionAndPastAnyProxy) {
    // Nothing is expected to answer on port 1, and the two variables that could exempt this
    // machine are removed, so a client that obeyed the proxy setting would fail here.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const auto first = get("/port");
    const auto second = get("/port");
    // A cancelled request keeps its place in the queue and still gets its full reply, as the
    // checks below show.
    first->cancel();
    EXPECT_EQ(client_->send(first), 1);
    EXPECT_EQ(client_->send(second), 2);
    EXPECT_EQ(IOSHttpClient::unfinishedTransfers(), 2);

    client_->start();
    ASSERT_TRUE(IOSHttpClient::waitForTransfers(15s));
    EXPECT_FALSE(client_->hasWaitRequests());
    ASSERT_EQ(client_->getFinishedRequest(), first);
    ASSERT_EQ(client_->getFinishedRequest(), second);
    EXPECT_EQ(client_->getFinishedRequest(), nullptr);
    EXPECT_EQ(first->response->statusCode, 200);
    // The body is the client's own port as the server saw it, so equal bodies mean that both
    // requests used one connection.
    EXPECT_EQ(first->response->body, second->response->body);
}

// A host that steps its own frames hears of a reply in the frame after the one it arrived in, however fast it was.
TEST_F(PortableHttpTest, AReplyThatArrivesDuringAFrameIsHandedOutInTheNext) {
    client_->start();
    IOSHttpClient::beginFrame();
    const auto request = get("/echo");
    client_->send(request);
    // The transfer counts as finished although its reply is held back until the next beginFrame().
    ASSERT_TRUE(IOSHttpClient::waitForTransfers(15s));
    EXPECT_TRUE(IOSHttpClient::holdsReplies());
    EXPECT_EQ(client_->getFinishedRequest(), nullptr);
    IOSHttpClient::beginFrame();
    EXPECT_FALSE(IOSHttpClient::holdsReplies());
    EXPECT_EQ(client_->getFinishedRequest(), request);
    IOSHttpClient::endFrames();
    // Without frames, a reply is handed out as soon as it is there.
    EXPECT_EQ(exchange(get("/echo")).statusCode, 200);
    EXPECT_FALSE(IOSHttpClient::holdsReplies());
}

TEST_F(PortableHttpTest, AnythingButAWholeHttpResponseHasStatusZero) {
    client_->start();
    EXPECT_EQ(exchange(get("/absent")).statusCode, 404);
    // The server had begun a response here, but the missing 96 bytes turn it into a failure. The
    // 404 above arrived whole and keeps its code.
    EXPECT_EQ(exchange(get("/cut")).statusCode, 0);
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", ""}) {
        const HttpResponse response = exchange(std::make_shared<HttpRequest>(HttpMethod::GET, url));
        EXPECT_EQ(response.statusCode, 0) << url;
        EXPECT_EQ(response.size(), 0u) << url;
    }
}

TEST_F(PortableHttpTest, AHeaderValueCannotWriteAnotherHeader) {
    client_->start();
    const auto request = get("/echo");
    request->addHeader("other", "x\r\ntoken: forged");
    // The two spaces surround an empty body, and nothing follows them: the echo found no "token"
    // header.
    EXPECT_EQ(exchange(request).body, "GET  ");
}

TEST_F(PortableHttpTest, StopAbortsTheRunningTransferAndFailsTheRest) {
    client_->start();
    client_->send(get("/slow"));
    client_->send(get("/echo"));
    // Waits until the server is handling the first request, so that stop() meets a running
    // transfer and one still queued.
    arrived_.get_future().wait();
    EXPECT_TRUE(client_->hasWaitRequests());

    const auto before = std::chrono::steady_clock::now();
    client_->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 900ms);
    // Set only after stop() has returned, so a reply cannot be what ended the transfer. It also
    // lets the handler finish before its 20 seconds are up.
    released_.set_value();
    EXPECT_EQ(IOSHttpClient::unfinishedTransfers(), 0);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(client_->getFinishedRequest()->response->statusCode, 0);
}

TEST_F(PortableHttpTest, TheHelperPingsWhileARequestWaits) {
    client_->setHelper(base_ + "/ping", 10);
    client_->start();
    // The second ping is what releases this reply. Without pings the handler would hold it for 20
    // seconds, longer than the 15 that exchange() waits.
    EXPECT_EQ(exchange(get("/slow")).statusCode, 200);
    EXPECT_GE(pings_, 2);
}

class ScriptedService : public HttpService {
public:
    int newClient(int, int) override { return 1; }
    std::optional<int> get(int, const std::string&, const Fields&) override { return nextId; }
    std::optional<int> post(int, const std::string&, const Fields&, const Fields&, bool) override { return nextId; }
    // Hands out each scripted response once, whatever client asks for it.
    std::optional<Response> takeResponse(int) override { return std::exchange(response, std::nullopt); }

    std::optional<int> nextId;
    std::optional<Response> response;
};

TEST(HostHttpTest, EveryRequestComesBackEvenWhenTheHostLosesIt) {
    ScriptedService service;
    MemoryShell shell;
    shell.http = &service;
    const auto client = HttpClientFactory::newInstance(1, 1);
    client->start();
    const auto send = [&](std::optional<int> id) {
        auto request = std::make_shared<HttpRequest>(HttpMethod::POST, "https://host/");
        service.nextId = id;
        client->send(request);
        return request;
    };
    const auto refused = send(std::nullopt);
    // The next request gets the same id, 7, so this one can no longer be matched to a reply. It
    // comes back failed, like the one that was refused an id.
    const auto displaced = send(7);
    const auto answered = send(7);
    for (const auto& lost : {refused, displaced}) {
        ASSERT_EQ(client->getFinishedRequest(), lost);
        EXPECT_EQ(lost->response->statusCode, 0);
    }

    // No request has the id 99: the response is used up without finishing anything, and the last
    // request goes on waiting.
    service.response = {99, 200, "for nobody"};
    EXPECT_EQ(client->getFinishedRequest(), nullptr);
    EXPECT_TRUE(client->hasWaitRequests());
    service.response = {7, 200, "body"};
    ASSERT_EQ(client->getFinishedRequest(), answered);
    EXPECT_EQ(answered->response->body, "body");
    EXPECT_FALSE(client->hasWaitRequests());
}

TEST(UrlTest, OnlyHttpsAndThisMachineAreConfidential) {
    for (const char* url : {"https://example.org", "http://127.0.0.1:80/a", "http://LOCALHOST", "http://[::1]:5/"}) {
        EXPECT_TRUE(Url::isConfidential(url)) << url;
    }
    // The host has to match as a whole. Here the local name is only the start of a longer host, a
    // user name before "@" or part of the path, or else the scheme is wrong or absent.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "http://example.org/127.0.0.1", "ftp://127.0.0.1", "127.0.0.1", ""}) {
        EXPECT_FALSE(Url::isConfidential(url)) << url;
    }
}

}  // namespace
}  // namespace dugout
