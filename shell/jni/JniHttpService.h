/*
 * Declares an HTTP service that keeps no state in C++: the int returned by newClient is passed
 * back to get, post and takeResponse to pick the client.
 */
#pragma once

#include "shell/HttpService.h"

namespace dugout {

// Transfers made by the Java activity.
class JniHttpService : public HttpService {
public:
    int newClient(int connectTimeoutMs, int readTimeoutMs) override;
    std::optional<int> get(int client, const std::string& url, const Fields& headers) override;
    std::optional<int> post(int client, const std::string& url, const Fields& headers, const Fields& form,
                            bool secure) override;
    std::optional<Response> takeResponse(int client) override;
};

}  // namespace dugout
