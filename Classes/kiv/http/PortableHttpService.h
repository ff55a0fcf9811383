#pragma once

#include <map>
#include <memory>

#include "kiv/http/HttpClient.h"
#include "shell/HttpService.h"

namespace dugout {

// Lends the portable client to a part of the host that has transfers to make, so that they are counted with the game's.
class PortableHttpService : public HttpService {
public:
    int newClient(int connectTimeoutMs, int readTimeoutMs) override;
    std::optional<int> get(int client, const std::string& url, const Fields& headers) override;
    // A secure request is not taken unless its URL is confidential.
    std::optional<int> post(int client, const std::string& url, const Fields& headers, const Fields& form,
                            bool secure) override;
    std::optional<Response> takeResponse(int client) override;

private:
    std::optional<int> send(int client, const HttpRequestPtr& request, const Fields& headers);

    std::map<int, std::unique_ptr<HttpClient>> clients_;
    std::map<HttpRequestPtr, int> requestIds_;
    int lastRequestId_ = 0;
};

}  // namespace dugout
