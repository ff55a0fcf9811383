/*
 * Makes one HTTP transfer at a time and blocks until it ends. `perform` turns a request into
 * libcurl options and `run` drives the transfer on a multi handle, which keeps connections open
 * between calls. `abort` may come from another thread and reaches `run` through an atomic flag and
 * a wakeup.
 */
#include "kiv/http/CurlSession.h"

#include <memory>

#include "kiv/http/EncryptUtils.h"
#include "kiv/http/Url.h"

namespace dugout {
namespace {

constexpr int kMsPerSecond = 1000;

using HeaderList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

// A body may arrive in several blocks. Returning anything but the full length would make libcurl
// end the transfer as failed.
size_t onBlock(char* bytes, size_t size, size_t count, void* response) {
    static_cast<HttpResponse*>(response)->write(bytes, size * count);
    return size * count;
}

std::string encodeForm(const HttpRequest::Fields& form) {
    std::string body;
    // Each pair ends in `&`, the last one too: a=1 and b="x y" give `a=1&b=x%20y&`.
    for (const auto& [name, value] : form) body += Url::escape(name) + "=" + Url::escape(value) + "&";
    return body;
}

HeaderList makeHeaderList(const HttpRequest::Fields& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        const std::string line = name + ": " + value;
        // A line break would let a value, such as a token from the server, write headers of its own.
        if (line.find_first_of("\r\n") == std::string::npos) list = curl_slist_append(list, line.c_str());
    }
    return {list, curl_slist_free_all};
}

}  // namespace

// Division drops the remainder, so 2500 ms becomes 2 s. Pass at least 1000, since libcurl takes a
// total time of 0 as no limit.
CurlSession::CurlSession(int connectTimeoutMs, int readTimeoutMs)
    : connectTimeoutSeconds_(connectTimeoutMs / kMsPerSecond), readTimeoutSeconds_(readTimeoutMs / kMsPerSecond) {}

CurlSession::~CurlSession() {
    curl_multi_cleanup(connections_);
}

HttpResponse CurlSession::perform(const HttpRequest& request) {
    HttpResponse response;
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* transfer = handle.get();
    curl_easy_setopt(transfer, CURLOPT_URL, request.getUrl().c_str());
    // Any other scheme, such as file, makes the transfer fail.
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl unpacks these itself, so the response body holds the decoded bytes.
    curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "gzip,deflate");
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, onBlock);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response);
    // This limits the whole transfer, connecting included, and not just the pause between two
    // reads.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, readTimeoutSeconds_);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds_);
    // Transfers run on worker threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    if (Url::isLoopback(request.getUrl())) curl_easy_setopt(transfer, CURLOPT_PROXY, "");

    // A copy, because the key of an encrypted body belongs to this transfer alone and the request
    // is const.
    HttpRequest::Fields headers = request.getHeaders();
    // libcurl keeps only a pointer to the post data, so this must live until `run` returns.
    std::string body;
    if (request.getMethod() == HttpMethod::POST) {
        body = encodeForm(request.getPostData());
        if (auto encrypted = request.isSecure() ? EncryptUtils::getInstance()->encrypt(body) : std::nullopt) {
            headers["secure-key"] = encrypted->key;
            body = encrypted->body;
        }
        // With an explicit size, a body that contains zero bytes is still sent in full.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, body.data());
    }
    const HeaderList headerList = makeHeaderList(headers);
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headerList.get());

    // A transfer that breaks off after its status line must not pass for a short 200.
    if (run(transfer)) {
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = static_cast<int>(status);
    }
    // A failed transfer may leave part of a body here, so callers must go by the status.
    return response;
}

void CurlSession::abort() {
    // The flag is set before the wakeup, so that the loop in `run` sees it as soon as its poll
    // returns. It is never cleared.
    aborted_ = true;
    curl_multi_wakeup(connections_);
}

bool CurlSession::run(CURL* transfer) {
    curl_multi_add_handle(connections_, transfer);
    int running = 0;
    while (!aborted_ && curl_multi_perform(connections_, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(connections_, nullptr, 0, kMsPerSecond, nullptr);
    }
    int queued = 0;
    // A transfer cut short by `abort` leaves no message, and the null result counts as not whole.
    // The message must be read before the handle is removed, as it does not survive that.
    const CURLMsg* result = curl_multi_info_read(connections_, &queued);
    const bool whole = result && result->msg == CURLMSG_DONE && result->data.result == CURLE_OK;
    curl_multi_remove_handle(connections_, transfer);
    return whole;
}

}  // namespace dugout
