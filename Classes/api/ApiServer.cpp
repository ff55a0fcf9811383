/*
 * Sends requests and delivers their replies on the main thread. request() queues each one with the
 * HTTP client or, if its address is not confidential, on a refused list; processFinishedRequests()
 * later drains both through finish(). There a failed transfer goes to the HTTP error handler and a
 * good one to processReply(), which unpacks the envelope. The busy count and its messages rise in
 * request() and fall in finish(), so the two must stay paired.
 */
#include "api/ApiServer.h"

#include <utility>

#include <fmt/format.h>

#include "api/ResultCodes.h"
#include "api/requests/Building.h"
#include "core/GameContext.h"
#include "engine/base/Diagnostics.h"
#include "kiv/http/HttpClientFactory.h"
#include "kiv/http/Url.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/ui/UIManager.h"
#include "popup/ServerErrorPopup.h"
#include "popup/UnknownErrorPopup.h"

namespace dugout {
namespace {

constexpr int kConnectTimeoutMs = 15000;
constexpr int kReadTimeoutMs = 30000;

// Such as "GET /shop". Secrets travel only in headers and form fields, so this may be logged.
std::string describe(const HttpRequest& request) {
    std::string_view path = request.getUrl();
    if (const size_t root = path.find(requests::kApiRoot); root != std::string_view::npos) {
        path.remove_prefix(root + requests::kApiRoot.size());
    }
    // The query is cut off: "/shop?page=2" is logged as "/shop". Without a '?' the find gives npos
    // and the whole path stays.
    return fmt::format("{} {}", request.getMethod() == HttpMethod::GET ? "GET" : "POST",
                       path.substr(0, path.find('?')));
}

// A cancelled request gets an empty callback, so its sender hears nothing even though the reply is
// still accounted for.
ApiCallback callbackOf(const HttpRequest& request) {
    return request.callback && !request.isCancelled() ? *request.callback : ApiCallback();
}

}  // namespace

ApiServer* ApiServer::getInstance() {
    static auto* pInstance = new ApiServer;
    return pInstance;
}

ApiServer::ApiServer() : client_(HttpClientFactory::newStartedInstance(kConnectTimeoutMs, kReadTimeoutMs)) {
    UIManager::sharedManager()->setBadDataHandler({this, &ApiServer::reportBadReply});
}

ApiServer::~ApiServer() {
    client_->stop();
}

void ApiServer::reset() {
    token.clear();
    httpErrorCount_ = 0;
    unknownErrorCount_ = 0;
}

void ApiServer::request(const HttpRequestPtr& request) {
    Diagnostics::trace("request", describe(*request));
    if (Url::isConfidential(request->getUrl())) {
        request->addHeader("qorToken", token);
        client_->send(request);
    } else {
        Diagnostics::report("the server's address is neither https nor on this machine");
        request->response = std::make_shared<HttpResponse>();
        refused_.push_back(request);
    }
    // Refused requests count too, since they also pass through finish().
    ++outstanding_;
    MsgManager::getInstance()->publish(MsgId::kBusyBegin);
}

int64_t ApiServer::processFinishedRequests() {
    int64_t time = 0;
    // One that a handler sends and that is refused in turn waits for the next frame.
    for (const HttpRequestPtr& request : std::exchange(refused_, {})) finish(*request, time);
    while (const HttpRequestPtr request = client_->getFinishedRequest()) finish(*request, time);
    return time;
}

void ApiServer::reportBadReply(const std::string& why) {
    Diagnostics::report("bad reply: " + why);
    showUnknownError("Error : INVALID_REPLY");
}

void ApiServer::finish(const HttpRequest& request, int64_t& time) {
    if (request.response->statusCode != HttpResponse::kOk) {
        callbackOf(request).httpError(request.response->statusCode);
        // Shown whatever the handler did; the first argument turns true once enough transfers have
        // failed in a row.
        ServerErrorPopup::create(++httpErrorCount_ >= kFailuresBeforeQuit, false);
    } else {
        // Reset by a good status alone, before the body is read and even for a cancelled request.
        httpErrorCount_ = 0;
        try {
            if (!request.isCancelled()) processReply(request, time);
        } catch (const JSONError& error) {
            reportBadReply(fmt::format("{}: {}", describe(request), error.what()));
        }
    }
    // Lowered only after the handler has run, so a request it sends keeps the count above zero
    // throughout.
    --outstanding_;
    MsgManager::getInstance()->publish(MsgId::kBusyEnd);
}

void ApiServer::processReply(const HttpRequest& request, int64_t& time) {
    const auto envelope = JSONNode::parse(request.response->getResponseBodyAsString());
    if (!envelope) throw JSONError("not JSON");
    const std::string resultCode = (*envelope)["resultCode"].asString();
    const bool succeeded = resultCode == "SUCCESS";
    const JSONNode content = (*envelope)[succeeded ? "data" : "errorParams"];
    time = (*envelope)["time"].asLong();
    // The handler measures what the reply says against the clock of that reply, not of the frame before it.
    if (time > 0) GameContext::getInstance()->setTime(time);

    const ApiCallback callback = callbackOf(request);
    if (succeeded) {
        callback.success(content);
    } else if (!callback.error(resultCode, content) && !ResultCodes::showPopup(resultCode, content)) {
        return showUnknownError(ResultCodes::describe(resultCode, content));
    }
    // Not reached after an unknown code or a thrown JSONError, so those failures keep adding up.
    unknownErrorCount_ = 0;
}

void ApiServer::showUnknownError(const std::string& text) {
    UnknownErrorPopup::create(text, ++unknownErrorCount_ >= kFailuresBeforeQuit);
}

}  // namespace dugout
