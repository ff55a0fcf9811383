/*
 * Holds what a transfer brings back: a body that grows block by block and a status that stays 0
 * unless one is set.
 */
#pragma once

#include <string>

namespace dugout {

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kNoResponse = 0;

    int statusCode = kNoResponse;
    // Bytes, not necessarily text.
    std::string body;

    size_t size() const { return body.size(); }
    void write(const char* bytes, size_t length) { body.append(bytes, length); }
    const std::string& getResponseBodyAsString() const { return body; }
};

}  // namespace dugout
