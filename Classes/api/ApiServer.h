#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/GameApi.h"

namespace dugout {

class HttpClient;

// The client of the game server: sends what GameApi builds, hands each reply to its callback, and shows a popup for
// whatever the callback leaves unhandled. Main thread only.
class ApiServer : public Trackable {
public:
    static ApiServer* getInstance();

    // Raises the busy count until the reply has been handled, in a later frame.
    void request(const std::shared_ptr<HttpRequest>& request);
    // Once a frame. The server's time of the last reply read, or 0.
    int64_t processFinishedRequests();
    bool hasWaitRequests() const { return outstanding_ > 0; }

    // Forgets the token and the failures in a row, as a new process would; for a game started again in the same one.
    void reset();

    // For a reply that proves unreadable only after its handler has returned.
    void reportBadReply(const std::string& why);

    // The session token; empty before the first login.
    std::string token;

private:
    ApiServer();
    ~ApiServer() override;

    void finish(const HttpRequest& request, int64_t& time);
    void processReply(const HttpRequest& request, int64_t& time);
    void showUnknownError(const std::string& text);

    std::unique_ptr<HttpClient> client_;
    // Never sent, because the token would have travelled in the clear. They come back as failed transfers.
    std::vector<std::shared_ptr<HttpRequest>> refused_;
    int outstanding_ = 0;
    // Failures in a row.
    int httpErrorCount_ = 0;
    int unknownErrorCount_ = 0;
};

}  // namespace dugout
