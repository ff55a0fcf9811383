/*
 * Passes requests to the host and files each under the id it gets back, by which a later response
 * finds its request. Requests that the host did not take wait in a second queue, which is handed
 * out first.
 */
#include "kiv/http/AndroidHttpClient.h"

#include <utility>

#include "kiv/util/AssertionBox.h"
#include "shell/HttpService.h"

namespace dugout {

void AndroidHttpClient::start() {
    javaClientId_ = service_.newClient(connectTimeout_, readTimeout_);
}

int AndroidHttpClient::send(const HttpRequestPtr& request) {
    if (!request) {
        assertionBox();
        return waitingCount();
    }
    // An id that is new to `pending_` has a null entry to swap out, so nothing is lost. If 7 came
    // back while an older request still waited under 7, the older one would move to `failed_`.
    const std::optional<int> id = request->getMethod() == HttpMethod::GET
                                      ? service_.get(javaClientId_, request->getUrl(), request->getHeaders())
                                      : service_.post(javaClientId_, request->getUrl(), request->getHeaders(),
                                                      request->getPostData(), request->isSecure());
    // A request is lost when the host does not take it, or gives its id to another.
    if (HttpRequestPtr lost = id ? std::exchange(pending_[*id], request) : request) failed_.push_back(lost);
    return waitingCount();
}

HttpRequestPtr AndroidHttpClient::getFinishedRequest() {
    if (!failed_.empty()) {
        HttpRequestPtr request = failed_.front();
        failed_.pop_front();
        // The default status of 0 tells the collector that the transfer failed.
        request->response = std::make_shared<HttpResponse>();
        return request;
    }
    auto response = service_.takeResponse(javaClientId_);
    if (!response) return nullptr;
    // Extracting also removes the entry, which lowers the waiting count.
    const auto entry = pending_.extract(response->requestId);
    if (entry.empty()) return nullptr;
    entry.mapped()->response =
        std::make_shared<HttpResponse>(HttpResponse{response->statusCode, std::move(response->body)});
    return entry.mapped();
}

}  // namespace dugout
