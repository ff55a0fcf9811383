#pragma once

#include <map>
#include <memory>
#include <string>

#include "kiv/http/HttpResponse.h"

namespace dugout {

struct ApiCallback;

enum class HttpMethod { POST, GET };

// One exchange. Between `send` and its delivery another thread may read it, so it is only cancelled then.
class HttpRequest {
public:
    using Fields = std::map<std::string, std::string>;

    HttpRequest(HttpMethod method, std::string url) : method_(method), url_(std::move(url)) {}

    HttpMethod getMethod() const { return method_; }
    const std::string& getUrl() const { return url_; }
    const Fields& getPostData() const { return postData_; }
    const Fields& getHeaders() const { return headers_; }

    // The first value of a form field wins, and the last of a header.
    void addPostData(const std::string& key, const std::string& value) { postData_.emplace(key, value); }
    void addHeader(const std::string& name, const std::string& value) { headers_[name] = value; }

    // The transfer goes on and is delivered; the mark tells whoever collects it to drop the result.
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    void setSecure(bool secure) { secure_ = secure; }
    bool isSecure() const { return secure_; }

    // Null until the client delivers the request.
    std::shared_ptr<HttpResponse> response;
    // For the game-server client; the transport never reads it.
    std::shared_ptr<ApiCallback> callback;

private:
    HttpMethod method_;
    std::string url_;
    Fields postData_;
    Fields headers_;
    bool cancelled_ = false;
    bool secure_ = false;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace dugout
