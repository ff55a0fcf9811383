/*
 * Checks claims about guests, accounts and sessions against the stored records without changing
 * them. The did leads to a device, and a guest or account counts only if it belongs to that
 * device; a session is compared with what the device itself holds.
 */
#include "server/platform/Platform.h"

#include "server/base/Secrets.h"
#include "server/platform/Identities.h"

namespace server {

using namespace platform;

Device* platform::findDevice(Store& store, const std::string& did) {
    // The store keeps only the hash of a secret, so the did must be hashed in the same way to
    // match the key.
    return store.findBy<Device>({"secret", hashSecret(did)});
}

bool Platform::verifyGuest(const std::string& guestUid, const std::string& did) const {
    return findOwned<Guest>(store_, findDevice(store_, did), guestUid) != nullptr;
}

bool Platform::verifyAccount(const std::string& uid, const std::string& did) const {
    return findOwned<Account>(store_, findDevice(store_, did), uid) != nullptr;
}

bool Platform::verifySession(const std::string& uid, const std::string& did, const std::string& sessionKey) const {
    const Device* device = findDevice(store_, did);
    return device && device->signedInUid == uid && device->sessionKeyHash == hashSecret(sessionKey);
}

std::vector<std::string> Platform::friendsOf(const std::string& uid) const {
    constexpr std::size_t kMaxFriends = 100;
    const std::vector<Account*> accounts = store_.all<Account>();
    std::vector<std::string> friends;
    // Walks from the back to get the newest first. The limit counts friends found, so skipping the
    // asker does not use up a place.
    for (auto account = accounts.rbegin(); account != accounts.rend() && friends.size() < kMaxFriends; ++account) {
        if ((*account)->uid() != uid) friends.push_back((*account)->uid());
    }
    return friends;
}

}  // namespace server
