#pragma once

#include <memory>
#include <string>

namespace dugout {

class HttpRequest;

// A request to the game server that has yet to be sent. Copies share the one request.
class [[nodiscard]] ApiRequest {
public:
    explicit ApiRequest(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

    // Hands the request to the ApiServer. The result is only needed to cancel it.
    std::shared_ptr<HttpRequest> send() const;

    ApiRequest field(const char* key, const std::string& value) const;
    ApiRequest field(const char* key, const char* value) const;
    ApiRequest field(const char* key, int value) const;
    ApiRequest field(const char* key, bool value) const;
    // An option's flag, which is on only at 1.
    ApiRequest flag(const char* key, int value) const;
    ApiRequest secure() const;

    HttpRequest* operator->() const { return request_.get(); }
    operator std::shared_ptr<HttpRequest>() const { return request_; }

private:
    std::shared_ptr<HttpRequest> request_;
};

}  // namespace dugout
