#pragma once

#include <atomic>

#include <curl/curl.h>

#include "kiv/http/HttpRequest.h"

namespace dugout {

// Blocking transfers over connections that stay open from one to the next.
class CurlSession {
public:
    CurlSession(int connectTimeoutMs, int readTimeoutMs);
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;
    ~CurlSession();

    // The status is 0 unless the response arrived whole.
    HttpResponse perform(const HttpRequest& request);
    // From any thread: ends the running transfer and fails all later ones.
    void abort();

private:
    bool run(CURL* transfer);

    CURLM* connections_ = curl_multi_init();
    long connectTimeoutSeconds_;
    long readTimeoutSeconds_;
    std::atomic<bool> aborted_ = false;
};

}  // namespace dugout
