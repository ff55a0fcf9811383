#pragma once

#include <memory>

#include "kiv/http/HttpClient.h"

namespace dugout {

class HttpClientFactory {
public:
    // A client that hands its transfers to the host where the host makes them, and else makes its own.
    static std::unique_ptr<HttpClient> newInstance(int connectTimeoutMs, int readTimeoutMs);
    // The same, set up for this device and ready to send.
    static std::unique_ptr<HttpClient> newStartedInstance(int connectTimeoutMs, int readTimeoutMs);
};

}  // namespace dugout
