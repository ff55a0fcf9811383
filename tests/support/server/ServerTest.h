#pragma once

#include <atomic>

#include <gtest/gtest.h>

#include "server/LocalServer.h"
#include "server/base/World.h"
#include "server/rules/Team.h"

namespace server {

using Fields = std::map<std::string, Json>;

/// A reply's envelope.
struct Reply {
    std::string code;
    Json data;
    Json params;
};

/// Somebody with a team, as the client would know them.
struct User {
    std::string guestUid;
    std::string did;
    std::string token;
    int teamId = 0;
};

/// A server without a socket, on a fresh folder, a fixed seed and a clock that only the test moves. `me` has just
/// registered a team, and requests are theirs: assign another user to `me` to act as that one.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;
    void SetUp() override;

    /// The reply's data. A refusal fails the test.
    Json get(const std::string& path, const Fields& fields = {});
    Json post(const std::string& path, const Fields& fields = {});
    /// For a request that may be refused: `EXPECT_EQ(send(POST, "/gifts/1").code, "ALREADY_RECV_REWARD")`.
    Reply send(Method method, const std::string& path, const Fields& fields = {});
    /// The answer of a route of the login platform, such as "/guest/create".
    Json askPlatform(const std::string& path, const Fields& fields);

    /// A transaction with my team: to prepare a state, try a rule or look at what was stored.
    void withTeam(const std::function<void(World&, Team&)>& use);
    /// A copy of my team as it is stored.
    Team team();

    User newGuest();
    User registerGuest(const std::string& teamCode = "kia");
    /// The fields of a registration with the club's first core players, credentials aside.
    Fields firstChoices(const std::string& teamCode);

    void advance(Time span) { now += span; }
    /// A new server on the same folder, with `options` as they are now.
    void restart();
    /// A new server on the same folder, once the saved game has been marked as written by that version.
    void reopenAs(int savedVersion);

    std::atomic<Time> now;
    const std::filesystem::path folder;
    Options options;
    std::optional<LocalServer> server;
    User me;
};

/// The code that `attempt` is refused with, or "" when it is not.
std::string refusalOf(const std::function<void()>& attempt);

void PrintTo(const Json& json, std::ostream* out);

}  // namespace server
