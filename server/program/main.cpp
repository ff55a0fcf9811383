/*
 * Runs the game server as one process: reads the options, starts a LocalServer, prints its address
 * and sleeps until SIGINT or SIGTERM arrives.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/LocalServer.h"

int main(int argc, char** argv) {
    server::Options options;
    // Taken from the running binary's own path, not the working directory: /opt/x/bin/server gives
    // /opt/x/assets.
    options.assetDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";

    CLI::App app("Dugout's game server. It listens on loopback only.");
    app.add_option("--port", options.port, "Port to listen on (default: any free one)")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataDir, "Folder of the saved game")->required();
    app.add_option("--seed", options.seed, "Makes every draw repeatable");
    app.add_flag("--debug", options.debug, "Lets clients open their debug screens");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const server::LocalServer localServer(options);
        fmt::print("Listening on {}\n", localServer.baseUrl());
        // Piped stdout is fully buffered, so without this a reader would not get the address while
        // the process sleeps.
        std::fflush(stdout);
        int received = 0;
        // Once a signal is taken, leaving this scope destroys localServer, and main then returns
        // 0.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dugout-server: {}\n", error.what());
        return 1;
    }
}
