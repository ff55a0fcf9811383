#pragma once

#include <string>

#include "kiv/http/HttpRequest.h"

namespace dugout {

// Send now, collect later. The owner starts it once and, every frame, takes finished requests until there are none.
// Every request that is sent comes back with a response, whose status is 0 when the transfer failed.
class HttpClient {
public:
    HttpClient(int connectTimeoutMs, int readTimeoutMs)
        : connectTimeout_(connectTimeoutMs), readTimeout_(readTimeoutMs) {}
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    virtual ~HttpClient() = default;

    int getId() const { return id_; }

    virtual void start() = 0;
    virtual void stop() = 0;
    // Returns how many requests now wait.
    virtual int send(const HttpRequestPtr& request) = 0;
    virtual HttpRequestPtr getFinishedRequest() = 0;
    virtual bool hasWaitRequests() = 0;
    // A page to fetch periodically while requests wait, which keeps some phones' radios awake. Call before `start`.
    virtual void setHelper(const std::string& url, int periodMs) = 0;

protected:
    const int connectTimeout_;
    const int readTimeout_;

private:
    static inline int lastId_ = 0;

    const int id_ = ++lastId_;
};

}  // namespace dugout
