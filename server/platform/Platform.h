#pragma once

#include <string>
#include <vector>

namespace server {

class Store;

/// The stand-in for the publisher's login platform, as the game's own routes see it. A device proves itself by its
/// secret, the "did", and owns the guests and named accounts that it has created. Uids are not secret.
class Platform {
public:
    explicit Platform(Store& store) : store_(store) {}

    bool verifyGuest(const std::string& guestUid, const std::string& did) const;
    /// Enough for linking a guest to the account, which has no session yet at that point.
    bool verifyAccount(const std::string& uid, const std::string& did) const;
    /// The account is signed in on that device, and this is its latest session key.
    bool verifySession(const std::string& uid, const std::string& did, const std::string& sessionKey) const;
    /// The uids of the other named accounts, newest first: on a local server, everybody is a friend.
    std::vector<std::string> friendsOf(const std::string& uid) const;

private:
    Store& store_;
};

}  // namespace server
