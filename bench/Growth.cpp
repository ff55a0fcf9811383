// Whether a long session's memory keeps growing: the resident memory after 50 friendly matches and 500 changes of
// screen, beside what it was once each kind of screen had been seen once.

#include <fstream>

#include <unistd.h>

#include "bench/Bench.h"
#include "server/friend/Friends.h"
#include "tests/drive/Session.h"
#include "tests/drive/commands/Given.h"

namespace dugout::bench {
namespace {

constexpr int kGames = 50;
constexpr int kScreenChanges = 500;

const std::vector<std::string> kToFriends = {"include new_team", "given friends 10 champ", "tap friendBtn",
                                             "wait friendList"};
// From the friend list back to it, through the game's loading, its broadcast skipped, and its box score.
const std::vector<std::string> kFriendlyMatch = {"tap matchBtnHandler", "include skip_game", "wait friendList"};
// From the friend list round the main screen, the team, its roster and back: each line that waits is a change.
const std::vector<std::string> kRound = {"back",
                                         "wait mainLayer",
                                         "tap teamBtn",
                                         "tap mbRosterBtn",
                                         "wait teamInfoRoster",
                                         "tap logoTouchHandler",
                                         "wait mainLayer",
                                         "tap friendBtn",
                                         "wait friendList"};
constexpr int kChangesARound = 4;

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) throw std::runtime_error("the resident memory cannot be read");
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The day's friendly matches are limited; a long session plays on as if each game were the day's first.
void freshDay(Run& run) {
    drive::withMyTeam(run.session(), [](server::World& world, server::Team& team) {
        world.of<server::FriendBook>(team.id).matchesToday = 0;
    });
}

const Probe kGrowth("growth", [](Run& run) {
    run.play(kToFriends);
    // Every screen of the loop once, so that what is made once and kept belongs to the start.
    freshDay(run);
    run.play(kFriendlyMatch);
    run.play(kRound);
    run.session().forgetRequests();
    run.session().settle();
    const double start = residentMb();

    int changes = 0;
    for (int game = 0; game < kGames; ++game) {
        // The driver keeps each request for its checks; that is the driver's memory, not the game's.
        run.session().forgetRequests();
        freshDay(run);
        run.play(kFriendlyMatch);
        for (int round = 0; round < kScreenChanges / kChangesARound / kGames; ++round) {
            run.play(kRound);
            changes += kChangesARound;
        }
    }
    while (changes < kScreenChanges) {
        run.session().forgetRequests();
        run.play(kRound);
        changes += kChangesARound;
    }
    run.session().settle();
    run.session().checkDiagnostics();
    const double end = residentMb();
    run.report("rss_start_mb", start, "MB");
    run.report("rss_end_mb", end, "MB");
    run.report("rss_growth_pct", (end - start) / start * 100, "%");
});

}  // namespace
}  // namespace dugout::bench
