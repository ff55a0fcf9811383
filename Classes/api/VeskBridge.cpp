/*
 * Forwards the plain entry points to the LoginPlatform of the current Shell, which is looked up
 * anew on each call. The definitions take their C linkage and visibility from the header's
 * declarations, so their signatures must match those exactly.
 */
#include "api/VeskBridge.h"

#include "shell/LoginPlatform.h"
#include "shell/Shell.h"

namespace {

using dugout::LoginPlatform;

// Without a platform the result is kUnavailable and the callback is not called, so the caller has
// to act on the returned code.
template <class Operation, class... Args>
int call(Operation operation, Args... args) {
    LoginPlatform* platform = dugout::Shell::current().loginPlatform();
    return platform ? (platform->*operation)(std::move(args)...) : LoginPlatform::kUnavailable;
}

// Copies both pointers into the answer object, but not what `userData` points at: that must live
// until the answer has come. A null callback drops the answer.
LoginPlatform::Answer answerTo(ZVCallback callback, void* userData) {
    return [=](const char* json) {
        if (callback) callback(json, userData);
    };
}

}  // namespace

int ZV_veskInitialize(const char* appId, const char* gameIndex, bool sandbox) {
    return call(&LoginPlatform::initialize, appId, gameIndex, sandbox);
}

int ZV_veskUninitialize() {
    return call(&LoginPlatform::uninitialize);
}

int ZV_veskAuth(ZVCallback callback, void* userData) {
    return call(&LoginPlatform::auth, answerTo(callback, userData));
}

int ZV_veskLogout(ZVCallback callback, void* userData) {
    return call(&LoginPlatform::logout, answerTo(callback, userData));
}

int ZV_veskGuestAcquireUid(ZVCallback callback, void* userData) {
    return call(&LoginPlatform::guestAcquireUid, answerTo(callback, userData));
}

int ZV_veskGuestBind(const char* guestUid, const char* veskUid, ZVCallback callback, void* userData) {
    return call(&LoginPlatform::guestBind, guestUid, veskUid, answerTo(callback, userData));
}

int ZV_veskShowDialog(const char* name, ZVCallback callback, void* userData) {
    return call(&LoginPlatform::showDialog, name, answerTo(callback, userData));
}

// A null path is turned down before the platform is looked up; `body` may be null and is passed on
// as it is.
int ZV_veskAsyncRequest(const char* path, const char* body, ZVCallback callback, void* userData) {
    if (!path) return LoginPlatform::kInvalidArgument;
    return call(&LoginPlatform::asyncRequest, path, body, answerTo(callback, userData));
}

int ZV_veskSocialRequest(const char* service, const char* path, const char* body, ZVCallback callback, void* userData) {
    return call(&LoginPlatform::socialRequestWithService, service, path, body, answerTo(callback, userData));
}
