/*
 * Plays guest and account sign-in through the game's client, the desktop platform and the local
 * server. `ask` runs one operation to its end and returns the answer, `names` scripts what is
 * typed into the account dialog, and `verifies` asks the server directly whether it accepts the
 * identity that came back. The device is no more than a settings file, so clearing that file
 * stands for moving to another one.
 */
#include <deque>

#include "api/VeskApi.h"
#include "api/VeskBridge.h"
#include "kiv/http/PortableHttpService.h"
#include "server/base/Text.h"
#include "server/base/World.h"
#include "server/platform/Platform.h"
#include "shell/desktop/LocalPlatform.h"
#include "shell/desktop/SettingsFile.h"
#include "tests/game/api/ApiTest.h"

namespace dugout {
namespace {

// The desktop's platform against the local server, through the game's own client.
class PlatformTest : public ApiTest {
protected:
    PlatformTest() {
        LocalPlatform::Dialogs dialogs;
        // Replies at once instead of opening a window. An empty optional means the user cancelled,
        // so a dialog that asks again after a refused name ends when `names` runs out, rather than
        // looping.
        dialogs.ask = [this](auto&, const std::string& message, int, const LocalPlatform::Dialogs::Typed& typed) {
            prompts.push_back(message);
            std::optional<std::string> name;
            if (!names.empty()) {
                name = names.front();
                names.pop_front();
            }
            typed(name);
        };
        shell.setLoginPlatform(
            std::make_shared<LocalPlatform>(shell.url, settings, std::make_unique<PortableHttpService>(), dialogs));
        EXPECT_EQ(ZV_veskInitialize("app", "2516", false), 0);
    }

    // The answer to an operation, whatever its code.
    template <class Operation, class... Args>
    JSONNode ask(Operation operation, const Args&... args) {
        JSONNode answer;
        const auto keep = [&](const JSONNode& given) { answer = given; };
        // Stores the answer, then returns true to mark the error as handled, so that a test can
        // look at its code.
        const auto keepError = [&](const std::string&, const JSONNode& given) { return answer = given, true; };
        EXPECT_TRUE(operation(args..., {&listener, keep, keepError}));
        settle();
        return answer;
    }

    // Calls the given member function inside a server transaction, past HTTP and the client, so
    // the verdict is the server's own.
    template <class Check, class... Args>
    bool verifies(Check check, const Args&... args) {
        bool verified = false;
        server.transact([&](server::World& world) { verified = (server::Platform(world).*check)(args.asString()...); });
        return verified;
    }
    bool hasSession(const JSONNode& login) {
        return verifies(&server::Platform::verifySession, login["uid"], login["did"], login["sessionkey"]);
    }

    // The server keeps its data; only what this device remembers is lost.
    void moveToAnotherDevice() { settings.clear(); }

    TempFolder device;
    SettingsFile settings{device.path() + "host.json"};
    // What the user types into the account dialog, in turn; after the last they cancel it.
    std::deque<std::string> names;
    std::vector<std::string> prompts;
};

TEST_F(PlatformTest, AGuestBelongsToItsDevice) {
    const JSONNode guest = ask(VeskApi::createGuest);
    const std::string uid = guest["guest_uid"].asString();
    EXPECT_TRUE(verifies(&server::Platform::verifyGuest, guest["guest_uid"], guest["did"]));
    EXPECT_EQ(ask(VeskApi::authGuest, uid)["did"].asString(), guest["did"].asString());
    // The quotes in this text would close the JSON string and add a second guest_uid with a valid
    // value. It must be taken as one odd uid, which no guest has.
    EXPECT_FALSE(ask(VeskApi::authGuest, uid + R"(","guest_uid":")" + uid)["is_auth"].asBool());
    EXPECT_FALSE(ask(VeskApi::checkDeviceRegister)["is_registered"].asBool());

    moveToAnotherDevice();
    // The new device gets an identity of its own, and the old guest's uid does not go with it.
    const JSONNode stranger = ask(VeskApi::createGuest);
    EXPECT_FALSE(ask(VeskApi::authGuest, uid)["is_auth"].asBool());
    EXPECT_FALSE(verifies(&server::Platform::verifyGuest, guest["guest_uid"], stranger["did"]));
}

TEST_F(PlatformTest, AnAccountStaysSignedInUntilLogout) {
    // No names are scripted yet, so the first dialog is cancelled.
    EXPECT_EQ(ask(VeskApi::auth)["error_code"].asInt(), LoginPlatform::kDialogClosed);

    // The first name is one character long, so the dialog comes back with the rule of 2 to 12
    // characters and takes the second.
    names = {"x", "노을"};
    const JSONNode first = ask(VeskApi::auth);
    EXPECT_THAT(prompts.back(), testing::HasSubstr("2~12자"));
    EXPECT_TRUE(hasSession(first));
    EXPECT_TRUE(ask(VeskApi::checkDeviceRegister)["is_registered"].asBool());
    EXPECT_EQ(ask(VeskApi::getMe)["id"].asString(), "노을");

    // Both names are used up, so a dialog would have been cancelled: this sign-in comes from what
    // the device remembers. It opens a new session and ends the earlier one.
    const JSONNode resumed = ask(VeskApi::auth);
    EXPECT_EQ(resumed["uid"].asString(), first["uid"].asString());
    EXPECT_TRUE(hasSession(resumed));
    EXPECT_FALSE(hasSession(first));

    ask(VeskApi::logout);
    EXPECT_FALSE(hasSession(resumed));
    EXPECT_FALSE(ask(VeskApi::checkDeviceRegister)["is_registered"].asBool());
    // Logging out forgets the sign-in, not the account: the same name on the same device leads
    // back to the same uid.
    names = {"노을"};
    EXPECT_EQ(ask(VeskApi::auth)["uid"].asString(), first["uid"].asString());

    std::string saved;
    for (const auto& file : std::filesystem::directory_iterator(serverData.path())) saved += server::readFile(file);
    // Finding the name proves that the right files were read, which gives weight to not finding
    // the device id and session key.
    EXPECT_NE(saved.find("노을"), std::string::npos);
    for (const char* secret : {"did", "sessionkey"}) EXPECT_EQ(saved.find(first[secret].asString()), std::string::npos);
}

TEST_F(PlatformTest, AnotherDeviceCanBefriendAnAccountButNotTakeIt) {
    names = {"노을"};
    const JSONNode owner = ask(VeskApi::auth);
    const std::string ownerUid = owner["uid"].asString();

    moveToAnotherDevice();
    // The first name belongs to the other device, so the dialog says so and asks again, and the
    // second name makes a new account.
    names = {"노을", "파도"};
    const JSONNode other = ask(VeskApi::auth);
    EXPECT_THAT(prompts.back(), testing::HasSubstr("다른 기기"));
    // Refused once more, and with no name left the dialog closes without an account.
    names = {"노을"};
    EXPECT_EQ(ask(VeskApi::acquireVeskUid)["error_code"].asInt(), LoginPlatform::kDialogClosed);
    EXPECT_NE(ask(VeskApi::bindGuest, "G1", ownerUid)["error_code"].asInt(), 0);
    EXPECT_FALSE(verifies(&server::Platform::verifyAccount, owner["uid"], other["did"]));
    EXPECT_FALSE(verifies(&server::Platform::verifySession, owner["uid"], other["did"], other["sessionkey"]));
    EXPECT_TRUE(hasSession(owner));

    const JSONNode friends = ask(VeskApi::getFriends)["friend_list"];
    // The refused attempts still have a use: naming the other account made it a friend.
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_EQ(friends.at(0)["uid"].asString(), ownerUid);
}

TEST_F(PlatformTest, BindingRetiresTheGuestAndMayBeRepeated) {
    const JSONNode guest = ask(VeskApi::createGuest);
    const std::string guestUid = guest["guest_uid"].asString();
    names = {"노을"};
    // Gets an account for the device without signing in, hence the device does not count as
    // registered below.
    const JSONNode account = ask(VeskApi::acquireVeskUid);
    EXPECT_TRUE(verifies(&server::Platform::verifyAccount, account["uid"], account["did"]));
    EXPECT_TRUE(verifies(&server::Platform::verifyGuest, guest["guest_uid"], account["did"]));
    EXPECT_FALSE(ask(VeskApi::checkDeviceRegister)["is_registered"].asBool());

    // The second round stands for a client that missed the first answer and asks again. It must
    // get a working session too, even though the guest is already bound.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(hasSession(ask(VeskApi::bindGuest, guestUid, account["uid"].asString())));
    }
    EXPECT_FALSE(ask(VeskApi::authGuest, guestUid)["is_auth"].asBool());
}

TEST_F(PlatformTest, AFailedTransferIsANetworkError) {
    answerWith("", 503);
    EXPECT_EQ(ask(VeskApi::auth)["error_code"].asInt(), LoginPlatform::kNetworkError);
    // The server is asked before the user is, so nobody types a name in vain.
    EXPECT_TRUE(prompts.empty());
}

}  // namespace
}  // namespace dugout
