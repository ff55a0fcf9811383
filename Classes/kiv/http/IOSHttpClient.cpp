/*
 * Moves requests from a waiting queue through one worker thread to a finished queue, where the
 * caller collects them. One mutex guards both queues, and one condition variable wakes the threads
 * on a send, a finish or a stop. An optional helper thread fetches a page over its own session
 * while requests wait. A count shared by all clients and two frame counters let a host that steps
 * frames wait for replies and release them at a predictable frame.
 */
#include "kiv/http/IOSHttpClient.h"

#include <atomic>
#include <utility>

#include "kiv/http/CurlSession.h"
#include "kiv/util/AssertionBox.h"

namespace dugout {
namespace {

// Goes up in `send` and down in `finishFront`. The two must stay paired, or `waitForTransfers`
// would run out its limit.
struct TransferCount {
    // Never destroyed: a client that lives until exit may still be working then.
    static TransferCount& get() {
        static auto* instance = new TransferCount;
        return *instance;
    }

    void add(int change) {
        const std::lock_guard guard(lock);
        value += change;
        if (value == 0) none.notify_all();
    }

    std::mutex lock;
    std::condition_variable none;
    int value = 0;
};

// The frames that a stepping host has begun; none for any other.
std::atomic<int64_t> framesBegun = 0;
// The frames begun before the last reply arrived.
std::atomic<int64_t> lastReplyFrame = -1;

}  // namespace

void IOSHttpClient::globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

int IOSHttpClient::unfinishedTransfers() {
    TransferCount& count = TransferCount::get();
    const std::lock_guard guard(count.lock);
    return count.value;
}

bool IOSHttpClient::waitForTransfers(std::chrono::milliseconds limit) {
    TransferCount& count = TransferCount::get();
    std::unique_lock guard(count.lock);
    return count.none.wait_for(guard, limit, [&] { return count.value == 0; });
}

IOSHttpClient::IOSHttpClient(int connectTimeoutMs, int readTimeoutMs) : HttpClient(connectTimeoutMs, readTimeoutMs) {
    globalInit();
}

IOSHttpClient::~IOSHttpClient() {
    // The threads use this object's members, so they must be joined before those are destroyed.
    IOSHttpClient::stop();
}

void IOSHttpClient::setHelper(const std::string& url, int periodMs) {
    helperUrl_ = url;
    helperPeriod_ = std::chrono::milliseconds(periodMs);
}

void IOSHttpClient::start() {
    // Assigning to a thread that is still joinable would terminate the process.
    if (workerThread_.joinable()) {
        assertionBox();
        return;
    }
    running_ = true;
    workerSession_ = std::make_unique<CurlSession>(connectTimeout_, readTimeout_);
    // Requests sent before this point are already in the queue, and the worker finds them at its
    // first check.
    workerThread_ = std::thread(&IOSHttpClient::runWorker, this);
    if (helperUrl_.empty()) return;
    helperSession_ = std::make_unique<CurlSession>(connectTimeout_, readTimeout_);
    helperThread_ = std::thread(&IOSHttpClient::runHelper, this, helperUrl_, helperPeriod_);
}

void IOSHttpClient::stop() {
    {
        // Under the lock, the change cannot fall between a thread's check of its condition and its
        // going to sleep, where the notification would be missed.
        const std::lock_guard guard(lock_);
        running_ = false;
    }
    signal_.notify_all();
    const auto end = [](std::thread& thread, std::unique_ptr<CurlSession>& session) {
        if (!thread.joinable()) return;
        // Without the abort, the join would last until the running transfer ended or timed out.
        // The session goes only after the thread that uses it.
        session->abort();
        thread.join();
        session.reset();
    };
    // The worker itself finishes the request it was transferring. What still waits is finished
    // below, once both threads have ended.
    end(workerThread_, workerSession_);
    end(helperThread_, helperSession_);
    while (!waitQueue_.empty()) finishFront({});
}

int IOSHttpClient::send(const HttpRequestPtr& request) {
    if (!request) assertionBox();
    const std::lock_guard guard(lock_);
    if (request) {
        waitQueue_.push_back(request);
        // Counted while the lock is held, so the worker cannot finish the request before it is
        // counted.
        TransferCount::get().add(1);
        // Both threads wait on this signal, so waking just one might rouse the helper and leave
        // the worker asleep.
        signal_.notify_all();
    }
    return static_cast<int>(waitQueue_.size());
}

void IOSHttpClient::beginFrame() {
    ++framesBegun;
}

void IOSHttpClient::endFrames() {
    framesBegun = 0;
    lastReplyFrame = -1;
}

bool IOSHttpClient::holdsReplies() {
    return framesBegun != 0 && lastReplyFrame == framesBegun;
}

HttpRequestPtr IOSHttpClient::getFinishedRequest() {
    const std::lock_guard guard(lock_);
    if (finishedQueue_.empty()) return nullptr;
    const int64_t frame = framesBegun;
    // With 5 frames begun, a reply stamped 5 is held back and one stamped 4 goes out. At 0 no host
    // is stepping frames and nothing is held.
    if (frame != 0 && finishedQueue_.front().frame == frame) return nullptr;
    Finished finished = std::move(finishedQueue_.front());
    finishedQueue_.pop_front();
    finished.request->response = std::make_shared<HttpResponse>(std::move(finished.response));
    return finished.request;
}

bool IOSHttpClient::hasWaitRequests() {
    const std::lock_guard guard(lock_);
    return !waitQueue_.empty();
}

void IOSHttpClient::runWorker() {
    std::unique_lock guard(lock_);
    while (true) {
        signal_.wait(guard, [this] { return !running_ || !waitQueue_.empty(); });
        if (!running_) return;
        // Not a share of it: a request's callbacks must end their lives on the main thread.
        const HttpRequest& request = *waitQueue_.front();
        // Unlocked during the transfer, so that `send` and `getFinishedRequest` do not block. The
        // reference stays valid because the request keeps its place at the front until
        // `finishFront`.
        guard.unlock();
        HttpResponse response = workerSession_->perform(request);
        guard.lock();
        finishFront(std::move(response));
    }
}

void IOSHttpClient::runHelper(const std::string& url, std::chrono::milliseconds period) {
    const HttpRequest ping(HttpMethod::GET, url);
    std::unique_lock guard(lock_);
    while (true) {
        signal_.wait(guard, [this] { return !running_ || !waitQueue_.empty(); });
        if (!running_) return;
        // True means that the queue emptied or the client is stopping, so no fetch is due. With a
        // period of 500 ms, a queue that empties after 300 ms causes none.
        if (signal_.wait_for(guard, period, [this] { return !running_ || waitQueue_.empty(); })) continue;
        guard.unlock();
        helperSession_->perform(ping);
        guard.lock();
    }
}

// The lock is held, or the threads have ended.
void IOSHttpClient::finishFront(HttpResponse response) {
    finishedQueue_.push_back({std::move(waitQueue_.front()), std::move(response), framesBegun});
    // Takes the stamp just stored, because `beginFrame` does not use this lock and may have raised
    // the counter since.
    lastReplyFrame = finishedQueue_.back().frame;
    waitQueue_.pop_front();
    // Lowered only after the reply is queued, so a host that waited for zero finds it there.
    TransferCount::get().add(-1);
    signal_.notify_all();
}

}  // namespace dugout
