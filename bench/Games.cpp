// The figures of a game of baseball: how fast the server plays one, how long a league round takes to answer, and how
// the broadcast and the league's busiest screen draw.

#include <chrono>
#include <ctime>
#include <vector>

#include "bench/Bench.h"
#include "engine/render/Renderer.h"
#include "server/live/Sides.h"
#include "server/rules/TeamMaker.h"
#include "tests/drive/Session.h"

namespace dugout::bench {
namespace {

// Two teams of the middle of the league.
constexpr int kStrength = 70;
constexpr double kSimulatedSeconds = 1.0;
constexpr int kRounds = 3;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Pace {
    double gamesPerSecond;
    double runsPerTeamGame;
};

// Games a second of one thread's time, each from a seed of its own.
Pace paceOf(const server::Side& home, const server::Side& away, bool withReplay) {
    const double start = threadCpuSeconds();
    std::uint64_t seed = 0;
    long runs = 0;
    while (threadCpuSeconds() - start < kSimulatedSeconds) {
        for (int i = 0; i < 100; ++i) {
            const server::BoxScore box = server::simulate(home, away, ++seed, withReplay);
            runs += box.home.runs + box.away.runs;
        }
    }
    const double games = static_cast<double>(seed);
    return {games / (threadCpuSeconds() - start), static_cast<double>(runs) / (2 * games)};
}

const Probe kSimulation("simulation", [](Run& run) {
    std::vector<server::Side> sides;
    run.session().transact([&](server::World& world) {
        for (int i = 0; i < 2; ++i) {
            const server::Squad squad(world, server::makeComputerTeam(world, kStrength));
            sides.push_back(server::makeSide(world, {squad}, server::GameType::League));
        }
    });
    const Pace silent = paceOf(sides[0], sides[1], false);
    run.report("games_per_s", silent.gamesPerSecond, "games");
    run.report("runs_per_team_game", silent.runsPerTeamGame, "runs");
    run.report("replayed_games_per_s", paceOf(sides[0], sides[1], true).gamesPerSecond, "games");
});

// The server's time for the request that plays a round of the league, every game of it included.
const Probe kLeagueRound("league_round", [](Run& run) {
    run.play({"include new_team", "tap leagueBtn", "wait leagueStart", "tap mbOkBtn", "wait leagueMain"});
    double longest = 0;
    for (int round = 0; round < kRounds; ++round) {
        run.session().failNext("/leagues/@current/play", [&](const std::function<server::Response()>& proceed) {
            const auto start = std::chrono::steady_clock::now();
            server::Response response = proceed();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, spent.count());
            return response;
        });
        run.play({"tap mbGameStartBtn", "wait leagueGameLoading", "include skip_game", "wait leagueMain"});
    }
    run.report("league_round_max_ms", longest, "ms");
});

const std::vector<std::string> kToBroadcast{"include new_team",      "watch season",          "wait liveRoster",
                                            "tap proceedBtnHandler", "tap proceedBtnHandler", "wait runnerPlayer 200"};

const ScreenProbe kBroadcast("broadcast", kToBroadcast);

// The broadcast's usual frame, runners running, beside the yardstick: steadier than the 99th percentile on a busy
// machine.
const Probe kBroadcastFrames("broadcastFrames", [](Run& run) {
    run.play(kToBroadcast);
    const double median = percentile(run.drawFrames().wallMs, 0.5);
    const Renderer::Stats last = Renderer::get().stats();
    run.report("broadcast_frame_ms", median, "ms");
    run.report("broadcast_frame_fills", median / run.fillMs(), "x");
    run.report("broadcast_batches", last.batches, "batches");
    run.report("broadcast_draw_calls", last.drawCalls, "calls");
    run.report("broadcast_quads", last.quads, "quads");
});

const ScreenProbe kLeagueMain("leagueMain",
                              {"include new_team", "given leagueGames 6", "tap leagueBtn", "wait leagueMain"});

}  // namespace
}  // namespace dugout::bench
