#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "kiv/http/HttpClient.h"

namespace dugout {

class CurlSession;

// The portable client: makes its transfers on a thread of its own, one at a time in the order sent.
class IOSHttpClient : public HttpClient {
public:
    // Sets up the transfer library. It does so once, however often it is called.
    static void globalInit();

    // Requests that any client of this process has been sent and has neither finished nor given up.
    static int unfinishedTransfers();
    // Blocks until there are none, for a host that steps its own frames. False when the time runs out.
    static bool waitForTransfers(std::chrono::milliseconds limit);
    // For such a host, at the start of each frame: from the first call on, a reply that arrives during a frame is
    // handed out only in the next, however fast the transfer was, so that a run does not depend on the machine.
    static void beginFrame();
    // The host no longer steps frames: replies are handed out as soon as they arrive again.
    static void endFrames();
    // Whether a reply has arrived since the frame began, which only the next frame hands out.
    static bool holdsReplies();

    IOSHttpClient(int connectTimeoutMs, int readTimeoutMs);
    ~IOSHttpClient() override;

    void start() override;
    // Aborts the running transfer. It and those behind it finish with status 0.
    void stop() override;
    int send(const HttpRequestPtr& request) override;
    HttpRequestPtr getFinishedRequest() override;
    bool hasWaitRequests() override;
    void setHelper(const std::string& url, int periodMs) override;

private:
    void runWorker();
    void runHelper(const std::string& url, std::chrono::milliseconds period);
    void finishFront(HttpResponse response);

    std::mutex lock_;
    std::condition_variable signal_;
    // The request in transfer stays at the front until it is finished.
    std::deque<HttpRequestPtr> waitQueue_;
    struct Finished {
        HttpRequestPtr request;
        HttpResponse response;
        // The frames begun before it finished.
        int64_t frame = 0;
    };
    std::deque<Finished> finishedQueue_;
    bool running_ = false;

    std::string helperUrl_;
    std::chrono::milliseconds helperPeriod_{200};
    std::unique_ptr<CurlSession> workerSession_;
    std::unique_ptr<CurlSession> helperSession_;
    std::thread workerThread_;
    std::thread helperThread_;
};

}  // namespace dugout
