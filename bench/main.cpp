// dugout-bench: measures the game offscreen and prints each figure as a line `name value unit`. Each probe runs in a
// process of its own. Figures are for reading, never for passing or failing.

#include <iostream>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"

namespace {

using dugout::bench::Probe;
using dugout::bench::Run;

// Runs the probe in a forked child, which already holds the registered probes and leaves through
// `_exit` without ever returning to the caller's loop. Gives 0 for a probe that succeeded and 1
// for one that did not, so that the caller can add the results up.
int runAlone(const Probe::Entry& probe, int frames) {
    // Text still in the buffer would be copied into the child and printed a second time when the
    // child flushes.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        std::cerr << "dugout-bench: cannot start " << probe.name << '\n';
        return 1;
    }
    if (child == 0) {
        int status = 0;
        try {
            Run run(frames);
            probe.body(run);
        } catch (const std::exception& error) {
            std::cerr << "dugout-bench: " << probe.name << ": " << error.what() << '\n';
            status = 1;
        }
        // `_exit` runs no static destructors or exit handlers, so nothing else would write out
        // what is still buffered.
        std::cout.flush();
        std::cerr.flush();
        _exit(status);
    }
    int status = 0;
    // A child that ended with status 1 has printed its own message, so only a death by signal is
    // reported here.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status))
            std::cerr << "dugout-bench: " << probe.name << " died of signal " << WTERMSIG(status) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before any fork, so that the children inherit them. The audio driver is forced, while a
    // video driver that the caller has set is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CLI::App app("Measures Dugout offscreen and prints a line `name value unit` for each figure.");
    std::vector<std::string> only;
    int frames = 240;
    bool list = false;
    app.add_option("probes", only, "Only these probes, by name");
    app.add_option("--frames", frames, "Frames measured where frames are measured")->check(CLI::PositiveNumber);
    app.add_flag("--list", list, "Name the probes and measure nothing");
    CLI11_PARSE(app, argc, argv);

    const std::vector<Probe::Entry> probes = Probe::all();
    // All names are checked before the first probe runs, so a mistyped one costs no measuring
    // time. It exits with 2, a failed probe with 1.
    for (const std::string& name : only) {
        if (std::ranges::none_of(probes, [&](const Probe::Entry& probe) { return probe.name == name; })) {
            std::cerr << "dugout-bench: no probe " << name << '\n';
            return 2;
        }
    }
    int failed = 0;
    for (const Probe::Entry& probe : probes) {
        // Probes run in the order of Probe::all(), whatever the order of the arguments, and a name
        // given twice runs once.
        if (!only.empty() && std::ranges::find(only, probe.name) == only.end()) continue;
        if (list) {
            std::cout << probe.name << '\n';
            continue;
        }
        failed += runAlone(probe, frames);
    }
    return failed == 0 ? 0 : 1;
}
