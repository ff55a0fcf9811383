/*
 * Holds platform requests from the moment they are started until their answers are delivered. The
 * platform's callback only stores the text and sets `done`; processFinishedRequest later picks the
 * finished ones out of pending_, runs their callbacks and shows a popup for an error that the
 * callback leaves unhandled. Filing a request publishes kBusyBegin, and kBusyEnd follows once its
 * answer has been dealt with.
 */
#include "api/VeskApiServer.h"

#include <utility>

#include <fmt/format.h>

#include "api/ResultCodes.h"
#include "api/VeskBridge.h"
#include "engine/base/Diagnostics.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/util/KivUtils.h"
#include "popup/ServerErrorPopup.h"
#include "popup/UnknownErrorPopup.h"
#include "shell/LoginPlatform.h"
#include "shell/Shell.h"

namespace dugout {
namespace {

// Stands in for the error code when the answer is not readable JSON or has no error_code.
constexpr int kUnreadable = -1;
constexpr int kMessageWidth = 50;

std::string optionalText(const JSONNode& answer, const char* key) {
    const auto member = answer.find(key);
    return member && member->isString() ? member->asString() : "";
}

}  // namespace

// `done` is set last: the atomic store makes the finished `response` visible to the thread that
// reads the flag. A null answer leaves `response` empty but still ends the wait.
void veskResponseCallback(const char* json, void* userData) {
    auto* request = static_cast<VeskRequest*>(userData);
    if (json) request->response = json;
    request->done = true;
}

VeskApiServer* VeskApiServer::getInstance() {
    static auto* instance = new VeskApiServer;
    return instance;
}

// A refused request is not filed, so it publishes no busy message and its callback is not run.
bool VeskApiServer::request(int bridgeCode, const std::shared_ptr<VeskRequest>& request) {
    if (bridgeCode != 0) {
        showVeskError(bridgeCode);
        return false;
    }
    pending_.push_back(request);
    MsgManager::getInstance()->publish(MsgId::kBusyBegin);
    return true;
}

bool VeskApiServer::request(const std::shared_ptr<VeskRequest>& request) {
    const char* body = request->body.empty() ? nullptr : request->body.c_str();
    // `this->` is needed because the parameter hides the method's name.
    return this->request(ZV_veskAsyncRequest(request->path.c_str(), body, veskResponseCallback, request.get()),
                         request);
}

void VeskApiServer::processFinishedRequest() {
    if (pending_.empty()) return;
    if (LoginPlatform* platform = Shell::current().loginPlatform()) platform->poll();

    std::vector<std::shared_ptr<VeskRequest>> answered;
    // Empties pending_ and puts the unanswered requests back in their old order. A callback run
    // below may file a new request, which then goes into pending_ and not into the list being
    // walked.
    for (auto& request : std::exchange(pending_, {})) (request->done ? answered : pending_).push_back(request);
    for (const auto& request : answered) {
        try {
            processAnswer(*request);
        } catch (const JSONError& error) {
            Diagnostics::report(fmt::format("bad platform answer: {}", error.what()));
            showVeskUnknownError("", kUnreadable, "invalid json");
        }
        MsgManager::getInstance()->publish(MsgId::kBusyEnd);
    }
}

void VeskApiServer::processAnswer(const VeskRequest& request) {
    const auto answer = JSONNode::parse(request.response);
    if (!answer) return showVeskUnknownError("", kUnreadable, "invalid json");
    if (!answer->has("error_code")) return showVeskUnknownError("", kUnreadable, "not exist error_code");

    const int code = (*answer)["error_code"].asInt();
    if (code == 0) {
        // The count is cleared only after the callback returns: a JSONError thrown in it reaches
        // the catch in processFinishedRequest and counts as one more failure.
        request.callback.success(*answer);
        errorCount_ = 0;
    } else if (request.callback.error(std::to_string(code), *answer)) {
        return;
    } else if (code == LoginPlatform::kNetworkError) {
        // The increment comes first, so this failure is included: with errorCount_ at 2 and a
        // limit of 3, true is passed. Errors that the callback handled return earlier and leave
        // the count unchanged.
        ServerErrorPopup::create(++errorCount_ >= kFailuresBeforeQuit, true);
    } else {
        showVeskUnknownError(optionalText(*answer, "type"), code, optionalText(*answer, "error_msg"));
    }
}

void VeskApiServer::showVeskError(int code) {
    CommonPopup::create("베스크 요청 에러\nErrorCode : " + std::to_string(code));
}

void VeskApiServer::showVeskUnknownError(const std::string& type, int code, const std::string& msg) {
    UnknownErrorPopup::create(
        ResultCodes::platformErrorHeading(type, code) + KivUtils::makeMultiLine("Error Msg : " + msg, kMessageWidth),
        ++errorCount_ >= kFailuresBeforeQuit);
}

}  // namespace dugout
