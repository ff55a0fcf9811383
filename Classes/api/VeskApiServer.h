#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "api/ApiCallback.h"

namespace dugout {

struct VeskRequest {
    std::string path;
    std::string body;
    ApiCallback callback;
    // Written on the platform's thread; `response` may be read once `done` is set.
    std::string response;
    std::atomic<bool> done = false;
};

// Takes the platform's answer for the VeskRequest in `userData`. Any thread.
void veskResponseCallback(const char* json, void* userData);

// Keeps the login platform's requests until they are answered, and delivers the answers on the main thread.
class VeskApiServer {
public:
    static VeskApiServer* getInstance();

    // Files a request for which the bridge returned `bridgeCode`; false, with a popup, when that is not 0.
    bool request(int bridgeCode, const std::shared_ptr<VeskRequest>& request);
    // Sends a request by its path.
    bool request(const std::shared_ptr<VeskRequest>& request);
    // Once a frame.
    void processFinishedRequest();
    // Also true while the platform shows a dialog.
    bool hasWaitRequests() const { return !pending_.empty(); }

private:
    VeskApiServer() = default;

    void processAnswer(const VeskRequest& request);
    void showVeskError(int code);
    void showVeskUnknownError(const std::string& type, int code, const std::string& msg);

    std::vector<std::shared_ptr<VeskRequest>> pending_;
    // Failed answers in a row.
    int errorCount_ = 0;
};

}  // namespace dugout
