#pragma once

#include <map>
#include <optional>
#include <string>

namespace dugout {

// HTTP transfers that a host makes on the game's behalf, on threads of its own. No call blocks.
class HttpService {
public:
    using Fields = std::map<std::string, std::string>;

    struct Response {
        int requestId = 0;
        int statusCode = 0;
        std::string body;
    };

    virtual ~HttpService() = default;

    // The id of a new client, or 0.
    virtual int newClient(int connectTimeoutMs, int readTimeoutMs) = 0;
    // The id of the request, or nothing when the host did not take it. Form fields are passed unencoded.
    virtual std::optional<int> get(int client, const std::string& url, const Fields& headers) = 0;
    virtual std::optional<int> post(int client, const std::string& url, const Fields& headers, const Fields& form,
                                    bool secure) = 0;
    // Each finished transfer, once.
    virtual std::optional<Response> takeResponse(int client) = 0;
};

}  // namespace dugout
