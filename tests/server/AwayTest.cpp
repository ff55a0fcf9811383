#include <algorithm>
#include <chrono>
#include <numeric>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/friendleague/FriendLeagues.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamMaker.h"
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

    // A new team, or one made as strong as the computer makes a team of `strength`.
    User teamOf(int strength) {
        User user = registerGuest();
        if (strength == 0) return user;
        std::swap(me, user);
        withTeam([&](World& world, Team& team) {
            Roster copy = rosterOf(world, makeComputerTeam(world, strength));
            copy.id = team.id;
            rosterOf(world, team) = copy;
        });
        std::swap(me, user);
        return user;
    }

    // The AP that the team earns in each of `hours` hours by entering every tournament as soon as it may, voting for a
    // finalist and collecting what it won and what its vote won, and never watching a game.
    std::vector<int> enterTournaments(int hours) {
        std::vector<int> earned;
        int votedIn = 0;
        for (int hour = 0; hour < hours; ++hour) {
            const int ap = team().ap;
            for (const Time until = now + kHour; now < until; advance(kMinute)) {
                const Json info = get("/tournament")["info"];
                const std::string type = info["type"].asString();
                const int no = info["tm"]["no"].asInt();
                if (type == "APPLY") {
                    // Applies, or hears of the place it is waiting for.
                    const Reply applied = send(POST, "/tournament/apply");
                    EXPECT_TRUE(applied.code == "SUCCESS" || applied.code == "CANNOT_TOURNAMENT_APPLY" ||
                                applied.code == "NOT_TOURNAMENT_APPLY_TIME")
                        << applied.code;
                } else if (type == "ROUND" && info["pollEnabled"].asBool() && votedIn != no) {
                    // Its own side if it is in the final, else the first.
                    int pick = 1;
                    for (const Json& slot : info["slots"].items()) {
                        if (slot["teamId"].asInt() == me.teamId) pick = slot["slotNo"].asInt();
                    }
                    post("/tournament/poll/" + std::to_string(pick));
                    votedIn = no;
                } else if (type == "RESULT") {
                    if (info["rewardReceivable"].asBool()) post("/tournament/reward");
                    if (info["pollRewardReceivable"].asBool()) post("/tournament/pollReward");
                }
            }
            earned.push_back(team().ap - ap);
        }
        return earned;
    }

    struct LeagueHour {
        int games = 0;
        // What the games themselves paid, and all that the team earned: with the seasons' prizes and the achievements
        // that the games completed.
        int gamePay = 0, earned = 0;
    };

    // An hour of the team's league, from its first season on: it plays each game as soon as its energy allows, with
    // none saved up at the start, goes on through every stage of the season and collects its rewards.
    LeagueHour playLeague() {
        withTeam([&](World& world, Team& team) {
            team.energy.value = 0;
            team.energy.refillTime = world.now;
        });
        LeagueHour hour;
        const int ap = team().ap;
        const std::string league = "/leagues/@current";
        const Time until = now + kHour;
        for (int still = 0; now < until && still < 100; ++still) {
            const Reply reply = send(GET, league);
            if (reply.code == "ALREADY_CREATING_LEAGUE" || reply.code == "ALREADY_PLAYING_LEAGUE") {
                advance(2 * kSecond);
                still = 0;
            } else if (reply.data.find("mainInfo")) {
                const std::string played = send(POST, league + "/play", {{"playForce", true}}).code;
                if (played == "NOT_ENOUGH_ENERGY") {
                    advance(10 * kSecond);
                    still = 0;
                } else {
                    EXPECT_EQ(played, "SUCCESS");
                }
            } else {
                const std::string status = reply.data["league"]["status"].asString();
                if (status == "DONE") {
                    const Json& result = reply.data["gameResult"];
                    const Json* pay = result.find("rewardForHome");
                    hour.gamePay += (pay ? *pay : result["rewardForAway"])["ap"].asInt();
                    ++hour.games;
                } else if (status == "RESULT") {
                    post(league + "/reward", {{"year00", 1}, {"year05", 1}, {"year10", 1}});
                } else if (status != "FEED") {
                    post(league + "/proceed");
                }
            }
        }
        EXPECT_GE(now, until) << "the season stands still";
        hour.earned = team().ap - ap;
        return hour;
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

// Tournaments run one after another and cost no energy, so what a team earns in them comes on top of its play: no
// hour of them, entered one after another and never watched, earns more than the games alone of an hour of the same
// team's league, for a new team and a strong one alike.
TEST_F(AwayTest, AnHourOfTournamentsEarnsNoMoreThanAnHourOfLeagueGames) {
    constexpr int kHours = 4;
    for (const int strength : {0, 80}) {
        SCOPED_TRACE(strength);
        me = teamOf(strength);
        const std::vector<int> cups = enterTournaments(kHours);
        me = teamOf(strength);
        const LeagueHour league = playLeague();
        const int best = *std::max_element(cups.begin(), cups.end());
        fmt::print(
            "AP an hour, {}: {:.0f} from tournaments never watched (the best hour of {}: {}), {} from an hour of "
            "league games ({} games; {} with the seasons' prizes)\n",
            strength == 0 ? "new team" : fmt::format("strength-{} team", strength),
            std::accumulate(cups.begin(), cups.end(), 0) / double(kHours), kHours, best, league.gamePay, league.games,
            league.earned);
        EXPECT_LE(best, league.gamePay);
        EXPECT_GE(league.games, 25);
    }
}

}  // namespace
}  // namespace server
