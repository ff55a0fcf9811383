/*
 * Builder steps that write into one shared request and return another handle to it, so calls chain
 * and even a copy taken earlier sees later fields.
 */
#include "api/ApiRequest.h"

#include "api/ApiServer.h"
#include "kiv/http/HttpRequest.h"

namespace dugout {

std::shared_ptr<HttpRequest> ApiRequest::send() const {
    ApiServer::getInstance()->request(request_);
    return request_;
}

ApiRequest ApiRequest::field(const char* key, const std::string& value) const {
    request_->addPostData(key, value);
    return *this;
}

// Without this overload a string literal would pick the bool one, as pointer to bool beats a
// conversion to std::string.
ApiRequest ApiRequest::field(const char* key, const char* value) const {
    return field(key, std::string(value));
}

ApiRequest ApiRequest::field(const char* key, int value) const {
    return field(key, std::to_string(value));
}

ApiRequest ApiRequest::field(const char* key, bool value) const {
    return field(key, value ? "true" : "false");
}

// Any value but 1, such as 2 or -1, is sent as "0".
ApiRequest ApiRequest::flag(const char* key, int value) const {
    return field(key, value == 1 ? "1" : "0");
}

ApiRequest ApiRequest::secure() const {
    request_->setSecure(true);
    return *this;
}

}  // namespace dugout
