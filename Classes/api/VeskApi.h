#pragma once

#include <string>

#include "api/ApiCallback.h"

namespace dugout {

// The operations of the login platform. Each is sent at once, and is false when the platform refused to start it. The
// success operation gets the whole answer; the error operation gets the error code as text, and the answer.
class VeskApi {
public:
    // "uid", "did", "sessionkey"
    static bool auth(const ApiCallback& callback);
    static bool logout(const ApiCallback& callback);
    // "uid" and "did" of the account that the guest is to become.
    static bool acquireVeskUid(const ApiCallback& callback);
    // Answers like `auth`.
    static bool bindGuest(const std::string& guestUid, const std::string& veskUid, const ApiCallback& callback);
    // "cafe" or "game"
    static bool showDialog(const std::string& name, const ApiCallback& callback);
    // "email", "id"
    static bool getMe(const ApiCallback& callback);
    // "friend_list": [{"uid"}]
    static bool getFriends(const ApiCallback& callback);
    // "guest_uid", "did"
    static bool createGuest(const ApiCallback& callback);
    // "is_registered"
    static bool checkDeviceRegister(const ApiCallback& callback);
    // "is_auth", "did"
    static bool authGuest(const std::string& guestUid, const ApiCallback& callback);

    // Whether the user closed the platform's dialog. As an error operation it passes over just that.
    static bool isDialogClosed(const std::string& code, const JSONNode& answer = {});
};

}  // namespace dugout
