#include <chrono>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/friendleague/FriendLeagues.h"
#include "server/rules/Roster.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

// A team that looks in at every screen of the game every few minutes and never plays, beside a neighbour who only
// browses the friend leagues on offer: what the team earns, what the saved game keeps, and how long a look takes.
class AwayTest : public ServerTest {
protected:
    static constexpr Time kEvery = 11 * kMinute;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Checked builds run requests many times slower.
    static constexpr double kSlowestMs = 3000;
#else
    static constexpr double kSlowestMs = 250;
#endif

    struct Balance {
        int ap = 0, cash = 0, energy = 0, tickets = 0, items = 0, players = 0, gifts = 0;
    };

    struct Saved {
        std::uintmax_t bytes = 0;
        int documents = 0, teams = 0;
    };

    Balance balance() {
        Balance held;
        withTeam([&](World& world, Team& team) {
            held = {.ap = team.ap,
                    .cash = team.cash,
                    .energy = team.energy.value,
                    .tickets = team.tickets.value,
                    .players = static_cast<int>(rosterOf(world, team).players.size())};
            for (const auto& [code, count] : team.items) held.items += count;
        });
        held.gifts = static_cast<int>(get("/gifts").items().size());
        return held;
    }

    // One request, timed; a refusal counts as a look too, as the screen would show it.
    Reply look(Method method, const std::string& path) {
        const auto began = std::chrono::steady_clock::now();
        Reply reply = send(method, path);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        if (took.count() > slowest) {
            slowest = took.count();
            slowestPath = path;
        }
        EXPECT_FALSE(reply.code.starts_with("HTTP")) << path << reply.code;
        return reply;
    }

    // The main screen and the friend league, which pay by the day; with `everyScreen`, those of every other mode too,
    // as the menus lead to them.
    void lookAround(bool everyScreen) {
        look(GET, "/main");
        look(POST, "/teams/@me/attendanceReward");
        const Reply league = look(GET, "/friendLeagues");
        packs += league.data.find("reward") != nullptr;
        if (!everyScreen) return;
        for (const char* path :
             {"/teams/@me", "/roster", "/leagues/@current", "/leagues/@current/schedule", "/leagues/@current/ranks",
              "/ladders/@current", "/ladders/@current/leaderboard", "/tournament", "/tournament/feeds", "/friends",
              "/clan", "/clans/recommends", "/feeds", "/gifts", "/shop", "/friendLeagues/@current/schedule"}) {
            look(GET, path);
        }
    }

    // The saved game as it lies on disk with the server down.
    Saved saved() {
        server.reset();
        Saved found;
        const std::filesystem::path data = folder / "data";
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.is_regular_file()) found.bytes += entry.file_size();
        }
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((data / "server.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            for (auto [query, count] :
                 {std::pair{"SELECT COUNT(*) FROM documents", &found.documents},
                  std::pair{"SELECT COUNT(*) FROM documents WHERE kind = 'team'", &found.teams}}) {
                sqlite3_stmt* statement = nullptr;
                sqlite3_prepare_v2(db, query, -1, &statement, nullptr);
                if (sqlite3_step(statement) == SQLITE_ROW) *count = sqlite3_column_int(statement, 0);
                sqlite3_finalize(statement);
            }
        }
        sqlite3_close(db);
        restart();
        return found;
    }

    // Until `until`, the neighbour looks at the list every `kEvery`, the team at the main screen and its league every
    // `glanceEvery` and at every screen every `lookEvery`.
    void stayAway(Time until, Time glanceEvery, Time lookEvery) {
        for (Time nextGlance = now, nextLook = now; now < until; advance(kEvery)) {
            if (now >= nextGlance) {
                lookAround(now >= nextLook);
                nextGlance += glanceEvery;
                if (now >= nextLook) nextLook += lookEvery;
            }
            std::swap(me, neighbour);
            look(GET, "/friendLeagues");
            std::swap(me, neighbour);
        }
    }

    User neighbour;
    int packs = 0;
    double slowest = 0;
    std::string slowestPath;
};

TEST_F(AwayTest, LookingInWithoutPlayingEarnsLittleKeepsTheSavedGameSmallAndStaysQuick) {
    neighbour = registerGuest("lg");
    // The team joins the first friend league that the computer keeps open, and then only looks.
    const Json offered = get("/friendLeagues")["leagues"];
    ASSERT_FALSE(offered.items().empty());
    post("/friendLeagues/" + std::to_string(offered[0]["friendLeagueId"].asInt()) + "/join", {{"pwd", ""}});
    const Time start = now;

    const Balance before = balance();
    stayAway(start + kDay, kEvery, 2 * kHour);
    const Balance after = balance();
    const int dayPacks = packs;
    const Saved day = saved();
    stayAway(start + 7 * kDay, 6 * kHour, 6 * kHour);
    const Saved week = saved();

    // A day away, and then one look at every screen.
    advance(kDay);
    slowest = 0;
    lookAround(true);
    std::swap(me, neighbour);
    look(GET, "/friendLeagues");
    std::swap(me, neighbour);

    fmt::print(
        "earned in a day without playing: {} AP, {} cash, {} energy, {} tickets, {} items, {} players, "
        "{} gifts waiting, {} friend-league packs ({} in the week)\n",
        after.ap - before.ap, after.cash - before.cash, after.energy - before.energy, after.tickets - before.tickets,
        after.items - before.items, after.players - before.players, after.gifts - before.gifts, dayPacks, packs);
    fmt::print(
        "saved game after a week: {:.1f} MB, {} documents, {} teams (after a day: {:.1f} MB, {} documents, {} "
        "teams)\n",
        week.bytes / 1e6, week.documents, week.teams, day.bytes / 1e6, day.documents, day.teams);
    fmt::print("slowest request after a day away: {:.1f} ms ({})\n", slowest, slowestPath);

    // The day's attendance and the friend league's packs, one a day of its schedule, are what looking earns.
    EXPECT_LE(after.ap - before.ap, 5000);
    EXPECT_LE(after.cash - before.cash, 100);
    EXPECT_LE(after.energy - before.energy, 20);
    EXPECT_LE(after.tickets - before.tickets, 5);
    EXPECT_LE(after.items - before.items, 2);
    EXPECT_LE(after.players - before.players, 2);
    EXPECT_LE(packs, 3);
    EXPECT_LE(week.bytes, 5'000'000U);
    EXPECT_LE(week.documents, 800);
    EXPECT_LE(week.teams, 250);
    EXPECT_LE(slowest, kSlowestMs);
}

}  // namespace
}  // namespace server
