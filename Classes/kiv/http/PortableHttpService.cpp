/*
 * Offers the portable client to host code through integer ids. Each client is started when it is
 * made and stays in the map, where later calls look it up. Each request gets an id of its own,
 * which is kept until `takeResponse` hands out the reply.
 */
#include "kiv/http/PortableHttpService.h"

#include "kiv/http/IOSHttpClient.h"
#include "kiv/http/Url.h"

namespace dugout {

int PortableHttpService::newClient(int connectTimeoutMs, int readTimeoutMs) {
    auto client = std::make_unique<IOSHttpClient>(connectTimeoutMs, readTimeoutMs);
    client->start();
    // Read before the move, which leaves `client` null.
    const int id = client->getId();
    clients_[id] = std::move(client);
    return id;
}

std::optional<int> PortableHttpService::get(int client, const std::string& url, const Fields& headers) {
    return send(client, std::make_shared<HttpRequest>(HttpMethod::GET, url), headers);
}

std::optional<int> PortableHttpService::post(int client, const std::string& url, const Fields& headers,
                                             const Fields& form, bool secure) {
    // Refused before anything is queued. The caller gets the same empty result as for an unknown
    // client.
    if (secure && !Url::isConfidential(url)) return std::nullopt;
    auto request = std::make_shared<HttpRequest>(HttpMethod::POST, url);
    for (const auto& [key, value] : form) request->addPostData(key, value);
    request->setSecure(secure);
    return send(client, request, headers);
}

std::optional<HttpService::Response> PortableHttpService::takeResponse(int client) {
    const auto found = clients_.find(client);
    const HttpRequestPtr request = found != clients_.end() ? found->second->getFinishedRequest() : nullptr;
    if (!request) return std::nullopt;
    // The entry exists because both `get` and `post` go through `send`, and taking it out keeps
    // answered requests from piling up.
    return Response{requestIds_.extract(request).mapped(), request->response->statusCode, request->response->body};
}

std::optional<int> PortableHttpService::send(int client, const HttpRequestPtr& request, const Fields& headers) {
    const auto found = clients_.find(client);
    if (found == clients_.end()) return std::nullopt;
    // Headers must be complete before the client gets the request, since its worker thread may
    // then read them at any time.
    for (const auto& [name, value] : headers) request->addHeader(name, value);
    found->second->send(request);
    return requestIds_[request] = ++lastRequestId_;
}

}  // namespace dugout
