/*
 * Runs the desktop game from its command line. The options are read first, then the host, the
 * window and the game are created in that order and handed to the window loop, whose result
 * becomes the exit status. An exception on the way ends as one message on stderr and a failure
 * status.
 */
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "GameApplication.h"
#include "app/Host.h"
#include "app/WindowSize.h"
#include "engine/render/Window.h"
#include "shell/desktop/WindowLoop.h"

using namespace dugout;

int main(int argc, char** argv) try {
    Host::Options options;
    std::string sizeText;
    CLI::App commandLine("Dugout, a baseball team-management game.", "dugout");
    commandLine.add_option("--server", options.serverUrl, "Play on this server instead of the built-in one")
        ->type_name("URL");
    commandLine
        .add_option("--data", options.dataFolder,
                    "Keep settings and the saved game here (default: $XDG_DATA_HOME/dugout)")
        ->type_name("DIR");
    commandLine.add_option("--size", sizeText, "The window's size (default: 1136x640)")->type_name("WxH");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    }
    // Parsed before the host exists, so a bad size starts no server.
    const WindowSize size = sizeText.empty() ? WindowSize() : WindowSize::parse(sizeText);

    // A peer that hangs up is a failed transfer, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Host host(options);
    host.shell().outlets() = DesktopShell::Outlets::desktop();
    Window window("더그아웃", size.width, size.height);
    GameApplication game;
    return WindowLoop(window, host.shell(), game).run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "dugout: {}\n", error.what());
    return EXIT_FAILURE;
}
