#pragma once

#include <functional>

namespace dugout {

// The publisher's login platform, as the host offers it. An operation returns 0 once it is under way and then answers
// exactly once, possibly on another thread, with a JSON object whose "error_code" is 0 on success. After any other
// result no answer comes. Texts marked optional may be null.
class LoginPlatform {
public:
    using Answer = std::function<void(const char* json)>;

    // Results
    static constexpr int kUnavailable = -1;
    static constexpr int kInvalidArgument = -9;
    // Error codes
    static constexpr int kNetworkError = 2000;
    static constexpr int kDialogClosed = 2001;

    virtual ~LoginPlatform() = default;

    virtual int initialize(const char* appId, const char* gameIndex, bool sandbox) = 0;
    virtual int uninitialize() = 0;
    // Logs in, asking for an account unless one is signed in: "uid", "did", "sessionkey".
    virtual int auth(Answer answer) = 0;
    virtual int logout(Answer answer) = 0;
    // Asks for the account that a guest is to become, without signing it in: "uid", "did".
    virtual int guestAcquireUid(Answer answer) = 0;
    // Retires the guest and signs the account in; answers like `auth`.
    virtual int guestBind(const char* guestUid, const char* veskUid, Answer answer) = 0;
    virtual int showDialog(const char* name, Answer answer) = 0;
    // The body is optional.
    virtual int asyncRequest(const char* path, const char* body, Answer answer) = 0;
    virtual int socialRequestWithService(const char* service, const char* path, const char* body, Answer answer) = 0;

    // Called on the main thread every frame while an answer is awaited.
    virtual void poll() {}
};

}  // namespace dugout
