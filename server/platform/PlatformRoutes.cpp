/*
 * Keeps the platform's devices, guests and named accounts, and signs devices in and out. Every
 * handler but authGuest builds a Caller, which looks the device up by its secret, and all answer
 * through success or failure. An unknown device is enrolled only when a guest or a new account is
 * created for it; elsewhere it counts as not signed in or as owning nothing. Signing in by name,
 * resuming and binding a guest all end in Caller::signIn, which gives the device a new session
 * key.
 */
#include "server/base/Secrets.h"
#include "server/base/Text.h"
#include "server/http/Routes.h"
#include "server/platform/Identities.h"
#include "server/platform/Platform.h"

// What shell/desktop/LocalPlatform asks. Each request carries the device's secret as "did", empty until it has one;
// each answer is the platform's own, with "error_code" in place of the game's envelope.
namespace server::platform {
namespace {

constexpr std::size_t kMinNameLength = 2;
constexpr std::size_t kMaxNameLength = 12;

enum ErrorCode { kSuccess = 0, kNotSignedIn = 1001, kNameRefused = 1002, kNotOwner = 1003 };

Response success(Json answer = Json::object()) {
    return {.body = answer.set("error_code", static_cast<int>(kSuccess)).dump()};
}

Response failure(ErrorCode code, const char* message) {
    return {.body = Json{{"error_code", static_cast<int>(code)}, {"type", "account"}, {"error_msg", message}}.dump()};
}

// The device behind a request.
struct Caller {
    Caller(World& world, const Request& request)
        : world(world), did(request.text("did")), device(findDevice(world, did)) {}

    // An unknown device gets a secret of the platform's choosing, which the answer must carry.
    Device& enrol() {
        if (!device) {
            // Replaces whatever the request carried, so answers built from did afterwards hand out
            // the new secret. Only its hash is stored, so it cannot be read back from the store
            // later.
            did = newSecret();
            device = &world.add(Device{.secretHash = hashSecret(did)});
        }
        return *device;
    }

    // Null for an unknown device, and also when the stored uid does not lead to an account of this
    // device.
    Account* signedIn() const { return device ? findOwned<Account>(world, device, device->signedInUid) : nullptr; }

    // Names the account without opening a session. It has the same signature as signIn so that
    // withNamedAccount can take either.
    Response identify(const Account& account) const { return success({{"uid", account.uid()}, {"did", did}}); }

    // Needs a known device: callers arrive here only after enrol or after finding an account that
    // the device owns. Being const protects the pointer, not the stored device, which is changed
    // here.
    Response signIn(const Account& account) const {
        const std::string sessionKey = newSecret();
        device->signedInUid = account.uid();
        // Overwrites the previous hash, so a device has one valid session key at a time.
        device->sessionKeyHash = hashSecret(sessionKey);
        return success({{"uid", account.uid()}, {"did", did}, {"sessionkey", sessionKey}});
    }

    World& world;
    // Must stay declared before device: members are initialised in this order, and device is
    // looked up with did.
    std::string did;
    Device* device;
};

Response notSignedIn() {
    return failure(kNotSignedIn, "로그인한 계정이 없습니다.");
}

// Finds or creates the account with the requested name, and goes on with it.
template <Response (Caller::*proceed)(const Account&) const>
Response withNamedAccount(World& world, const Request& request) {
    Caller caller(world, request);
    const std::string& name = request.text("name");
    // A name whose characters cannot be counted gets length 0 and so fails the minimum below.
    const std::size_t length = characterCount(name).value_or(0);
    if (length < kMinNameLength || length > kMaxNameLength || name.find(' ') != std::string::npos) {
        return failure(kNameRefused, "계정 이름은 띄어쓰기 없이 2~12자로 입력하세요.");
    }
    const Account* account = world.findBy<Account>({"name", name});
    if (!account) {
        // The device is enrolled only here, once the name has passed its checks and proved free,
        // so a refused name leaves no new device behind.
        account = &world.add(Account{.deviceId = caller.enrol().id, .name = name});
    } else if (!caller.device || account->deviceId != caller.device->id) {
        return failure(kNameRefused, "다른 기기에서 쓰는 이름입니다. 다른 이름을 입력하세요.");
    }
    // The routes choose the ending: login opens a session, and acquire only identifies the
    // account, after the same checks on the name.
    return (caller.*proceed)(*account);
}

Response resume(World& world, const Request& request) {
    const Caller caller(world, request);
    const Account* account = caller.signedIn();
    // Resuming issues a fresh session key, and the one from before stops matching.
    return account ? caller.signIn(*account) : notSignedIn();
}

Response logout(World& world, const Request& request) {
    // The Caller is gone after this line's condition, but the device it pointed to lives in the
    // store, so the changes last. An unknown device gets the same success as one that was signed
    // in.
    if (Device* device = Caller(world, request).device) {
        device->signedInUid.clear();
        device->sessionKeyHash.clear();
    }
    return success();
}

Response isRegistered(World& world, const Request& request) {
    return success({{"is_registered", Caller(world, request).signedIn() != nullptr}});
}

Response profile(World& world, const Request& request) {
    const Account* account = Caller(world, request).signedIn();
    return account ? success({{"id", account->name}, {"email", ""}}) : notSignedIn();
}

Response listFriends(World& world, const Request& request) {
    const Account* account = Caller(world, request).signedIn();
    if (!account) return notSignedIn();
    const auto entry = [](const std::string& uid) { return Json{{"uid", uid}}; };
    return success({{"friend_list", Json::array(Platform(world).friendsOf(account->uid()), entry)}});
}

Response createGuest(World& world, const Request& request) {
    Caller caller(world, request);
    // Each call creates another guest, while a device that is already known is reused.
    const Guest& guest = world.add(Guest{.deviceId = caller.enrol().id});
    return success({{"guest_uid", guest.uid()}, {"did", caller.did}});
}

Response authGuest(World& world, const Request& request) {
    const std::string& did = request.text("did");
    const bool known = Platform(world).verifyGuest(request.text("guest_uid"), did);
    // A guest that does not match is still a success in error_code; the refusal is told by is_auth
    // and the empty did.
    return success({{"is_auth", known}, {"did", known ? did : ""}});
}

// The guest may be gone already: the client binds again when it missed the answer.
Response bindGuest(World& world, const Request& request) {
    const Caller caller(world, request);
    const Account* account = findOwned<Account>(world, caller.device, request.text("uid"));
    if (!account) return failure(kNotOwner, "이 기기의 계정이 아닙니다.");
    // Runs only once the account is known to belong to the device, so a refused request leaves the
    // guest in place. A guest of another device is not found here and stays as well.
    if (const Guest* guest = findOwned<Guest>(world, caller.device, request.text("guest_uid"))) world.remove(*guest);
    return caller.signIn(*account);
}

const Routes routes{
    {POST, "/platform/device/registered", isRegistered, kRaw},
    {POST, "/platform/account/resume", resume, kRaw},
    {POST, "/platform/account/login", withNamedAccount<&Caller::signIn>, kRaw},
    {POST, "/platform/account/acquire", withNamedAccount<&Caller::identify>, kRaw},
    {POST, "/platform/account/logout", logout, kRaw},
    {POST, "/platform/user/me", profile, kRaw},
    {POST, "/platform/friends/game", listFriends, kRaw},
    {POST, "/platform/guest/create", createGuest, kRaw},
    {POST, "/platform/guest/auth", authGuest, kRaw},
    {POST, "/platform/guest/bind", bindGuest, kRaw},
};

}  // namespace
}  // namespace server::platform
