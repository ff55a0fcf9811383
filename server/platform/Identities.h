#pragma once

#include <string>

#include "server/base/Store.h"

namespace server::platform {

struct Device {
    static constexpr auto kKind = "platformDevice";

    int id = 0;
    std::string secretHash;
    /// Empty while no account is signed in.
    std::string signedInUid;
    std::string sessionKeyHash;

    FIELDS(id, secretHash, signedInUid, sessionKeyHash)
    Keys keys() const { return {{"secret", secretHash}}; }
};

struct Guest {
    static constexpr auto kKind = "platformGuest";

    int id = 0;
    int deviceId = 0;

    FIELDS(id, deviceId)
    std::string uid() const { return "G" + std::to_string(id); }
    Keys keys() const { return {{"uid", uid()}}; }
};

/// It has no password: only the device that first used the name can ever sign in with it.
struct Account {
    static constexpr auto kKind = "platformAccount";

    int id = 0;
    int deviceId = 0;
    std::string name;

    FIELDS(id, deviceId, name)
    std::string uid() const { return "A" + std::to_string(id); }
    Keys keys() const { return {{"uid", uid()}, {"name", name}}; }
};

/// Null for a secret that this platform did not issue.
Device* findDevice(Store& store, const std::string& did);

/// The Guest or Account with that uid, if it is the device's.
template <class Identity>
Identity* findOwned(Store& store, const Device* device, const std::string& uid) {
    Identity* identity = store.findBy<Identity>({"uid", uid});
    return identity && device && identity->deviceId == device->id ? identity : nullptr;
}

}  // namespace server::platform
