#pragma once

#include <deque>
#include <map>

#include "kiv/http/HttpClient.h"

namespace dugout {

class HttpService;

// Hands each request to the host and matches the host's responses to them.
class AndroidHttpClient : public HttpClient {
public:
    AndroidHttpClient(HttpService& service, int connectTimeoutMs, int readTimeoutMs)
        : HttpClient(connectTimeoutMs, readTimeoutMs), service_(service) {}

    void start() override;
    void stop() override {}
    int send(const HttpRequestPtr& request) override;
    HttpRequestPtr getFinishedRequest() override;
    bool hasWaitRequests() override { return waitingCount() > 0; }
    void setHelper(const std::string& /*url*/, int /*periodMs*/) override {}

private:
    int waitingCount() const { return static_cast<int>(pending_.size() + failed_.size()); }

    HttpService& service_;
    std::map<int, HttpRequestPtr> pending_;
    // Those that the host will never answer.
    std::deque<HttpRequestPtr> failed_;
    int javaClientId_ = 0;
};

}  // namespace dugout
