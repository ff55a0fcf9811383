/*
 * Wraps each platform operation in a VeskRequest and hands it to VeskApiServer, which runs the
 * callback once the answer is in. Operations with an entry point of their own go through issue,
 * those named by a path through ask. The bool result tells only whether the request was started,
 * not how it ended.
 */
#include "api/VeskApi.h"

#include "api/VeskApiServer.h"
#include "api/VeskBridge.h"
#include "shell/LoginPlatform.h"

namespace dugout {
namespace {

std::shared_ptr<VeskRequest> createReq(const std::string& path, const ApiCallback& callback) {
    auto request = std::make_shared<VeskRequest>();
    request->path = path;
    request->callback = callback;
    return request;
}

// Calls the entry point first, then files the request with the code it returned. The strings go in
// front of the callback and the user pointer, so bindGuest becomes entry(guestUid, veskUid,
// veskResponseCallback, request). The platform gets a bare pointer; the shared pointer filed with
// the server keeps the request alive until it is answered.
template <class Entry, class... Args>
bool issue(const ApiCallback& callback, Entry entry, const Args&... args) {
    auto request = createReq("", callback);
    return VeskApiServer::getInstance()->request(entry(args.c_str()..., veskResponseCallback, request.get()), request);
}

bool ask(const std::string& path, const ApiCallback& callback, const std::string& body = {}) {
    auto request = createReq(path, callback);
    request->body = body;
    return VeskApiServer::getInstance()->request(request);
}

}  // namespace

bool VeskApi::auth(const ApiCallback& callback) {
    return issue(callback, ZV_veskAuth);
}

bool VeskApi::logout(const ApiCallback& callback) {
    return issue(callback, ZV_veskLogout);
}

bool VeskApi::acquireVeskUid(const ApiCallback& callback) {
    return issue(callback, ZV_veskGuestAcquireUid);
}

bool VeskApi::bindGuest(const std::string& guestUid, const std::string& veskUid, const ApiCallback& callback) {
    return issue(callback, ZV_veskGuestBind, guestUid, veskUid);
}

bool VeskApi::showDialog(const std::string& name, const ApiCallback& callback) {
    return issue(callback, ZV_veskShowDialog, name);
}

bool VeskApi::getMe(const ApiCallback& callback) {
    return ask("user/me", callback);
}

bool VeskApi::getFriends(const ApiCallback& callback) {
    return ask("friends/game", callback);
}

bool VeskApi::createGuest(const ApiCallback& callback) {
    return ask("guest/create", callback);
}

bool VeskApi::checkDeviceRegister(const ApiCallback& callback) {
    return ask("device/registered", callback);
}

// quote supplies the quotation marks, so the text around it has none: g1 gives {"guest_uid":"g1"}.
bool VeskApi::authGuest(const std::string& guestUid, const ApiCallback& callback) {
    return ask("guest/auth", callback, "{\"guest_uid\":" + JSONNode::quote(guestUid) + "}");
}

// Compares text because the server passes error codes through std::to_string. Used as an error
// operation, true ends the handling there, with no popup and no counted failure.
bool VeskApi::isDialogClosed(const std::string& code, const JSONNode&) {
    return code == std::to_string(LoginPlatform::kDialogClosed);
}

}  // namespace dugout
