#include <chrono>

#include <fmt/format.h>

#include "server/friend/Friends.h"
#include "server/rules/Roster.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

// A saved game with as many people's teams as a local client makes in a minute: no request reads all of them.
class CrowdTest : public ServerTest {
protected:
    static constexpr int kTeams = 10'000;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Checked builds run requests many times slower.
    static constexpr double kSlowestMs = 1000;
#else
    // Each takes a few milliseconds; the bound leaves room for a loaded machine, and a request that reads every team
    // takes well over it.
    static constexpr double kSlowestMs = 60;
#endif

    void SetUp() override {
        ServerTest::SetUp();
        // Copies of my team, seen at times spread over a month, straight into the saved game.
        server->transact([](World& world) {
            const Team& mine = *world.all<Team>({"computer", false}).front();
            const Roster roster = rosterOf(world, mine);
            for (int i = 0; i < kTeams; ++i) {
                Team team = mine;
                team.name = fmt::format("군중{:05}", i);
                team.lastSeenAt = mine.lastSeenAt - (i * 7919 % kTeams) * kMinute * 4;
                const int id = world.add(std::move(team)).id;
                Roster& theirs = world.of<Roster>(id);
                theirs = roster;
                theirs.id = id;
            }
        });
        // The first request after so large a transaction pays for the saved game's log, whatever it asks.
        get("/gifts");
    }

    struct Times {
        double first = 0, later = 0;
    };

    // Milliseconds of the first, which makes what the area makes on first use whatever the number of teams, and of
    // the slower of two more.
    Times timed(Method method, const std::string& path, const Fields& fields) {
        Times times;
        for (int i = 0; i < 3; ++i) {
            const auto began = std::chrono::steady_clock::now();
            const Reply reply = send(method, path, fields);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
            (i == 0 ? times.first : times.later) = std::max(i == 0 ? 0 : times.later, took.count());
            EXPECT_FALSE(reply.code.starts_with("HTTP")) << path << " " << reply.code;
        }
        return times;
    }
};

TEST_F(CrowdTest, NoRequestReadsEveryTeam) {
    struct Case {
        Method method;
        std::string path;
        Fields fields;
    };
    const Case cases[] = {
        {GET, "/main", {}},
        {GET, "/friends", {}},
        {GET, "/friends/recommends", {}},
        {POST, "/friends/search", {{"keyword", "군중0"}}},
        {POST, "/friends/search", {{"keyword", "없는 이름"}}},
        {POST, "/friends/search/vesk", {{"veskUids", "a,b"}}},
        {GET, "/teams/@me", {}},
        {POST, "/teams/@me/teamName", {{"teamName", "군중09999"}}},
        {POST, "/teams/@me/teamName", {{"teamName", "새 이름"}}},
        {GET, "/roster", {}},
        {GET, "/leagues/@current", {}},
        {GET, "/ladders/@current", {}},
        {GET, "/ladders/@current/leaderboard", {}},
        {GET, "/tournament", {}},
        {GET, "/friendLeagues", {}},
        {GET, "/clan", {}},
        {GET, "/clans/recommends", {}},
        {GET, "/feeds", {}},
        {GET, "/gifts", {}},
        {GET, "/shop", {}},
    };
    double slowest = 0;
    std::string slowestPath;
    for (const Case& each : cases) {
        const auto [first, took] = timed(each.method, each.path, each.fields);
        fmt::print("{:6.1f} ms, first {:6.1f} ms  {} {}\n", took, first, each.method == GET ? "GET" : "POST",
                   each.path);
        if (took > slowest) slowestPath = each.path;
        slowest = std::max(slowest, took);
        EXPECT_LT(took, kSlowestMs) << each.path;
    }
    fmt::print("slowest request beside {} teams: {:.1f} ms ({})\n", kTeams, slowest, slowestPath);
}

TEST_F(CrowdTest, RecommendationsAndSearchSkipWhomARequestLinksTo) {
    const auto namesOf = [](const Json& teams) {
        std::vector<std::string> names;
        for (const Json& team : teams.items()) names.push_back(team["teamName"].asString().substr(6));
        return names;
    };
    // The latest seen first, and those seen alike by age; a search lists people by age, as many as it shows.
    const Json recommended = get("/friends/recommends")["teams"];
    EXPECT_EQ(namesOf(recommended), (std::vector<std::string>{"00000", "07679", "05358", "03037", "00716", "08395"}));
    EXPECT_EQ(namesOf(post("/friends/search", {{"keyword", "군중0000"}})["teams"]),
              (std::vector<std::string>{"00000", "00001", "00002", "00003", "00004", "00005", "00006", "00007", "00008",
                                        "00009"}));
    const std::vector<std::string> twenty = namesOf(post("/friends/search", {{"keyword", "중00"}})["teams"]);
    ASSERT_EQ(twenty.size(), 20U);
    EXPECT_EQ(twenty.back(), "00019");

    const int asked = recommended[0]["teamId"].asInt();
    const int asking = recommended[2]["teamId"].asInt();
    post(fmt::format("/friends/requests/{}/send", asked));
    server->transact([&](World& world) { world.add(FriendRequest{.fromId = asking, .toId = me.teamId}); });
    EXPECT_EQ(namesOf(get("/friends/recommends")["teams"]),
              (std::vector<std::string>{"07679", "03037", "00716", "08395", "06074", "03753"}));
    EXPECT_EQ(
        namesOf(post("/friends/search", {{"keyword", "군중0000"}})["teams"]),
        (std::vector<std::string>{"00001", "00002", "00003", "00004", "00005", "00006", "00007", "00008", "00009"}));
    const std::vector<std::string> after = namesOf(post("/friends/search", {{"keyword", "중00"}})["teams"]);
    ASSERT_EQ(after.size(), 20U);
    EXPECT_EQ(after.front(), "00001");
    EXPECT_EQ(after.back(), "00020");
}

}  // namespace
}  // namespace server
