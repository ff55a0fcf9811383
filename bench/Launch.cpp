// From launch to the main screen, and the screens on the way.

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "engine/render/Renderer.h"
#include "kiv/ui/UIManager.h"
#include "tests/drive/Command.h"
#include "tests/drive/Journey.h"
#include "tests/drive/Session.h"
#include "tests/support/engine/TempFolder.h"

namespace dugout::bench {
namespace {

constexpr WindowSize kWindow{1136, 640};

// An account, so that the next launch logs in by itself.
const std::vector<std::string> kNewAccount{
    "given setting tutorialDisabled true",
    "include install",
    "tap loginBtnHandler",
    "type 감독",
    "include register",
    "include first_greetings",
    "reach settingBtn",
};

double wallNowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

drive::Session::Options optionsFor(const TempFolder& folder) {
    drive::Session::Options options;
    options.dataFolder = folder.path();
    options.size = kWindow;
    return options;
}

void play(drive::Session& session, const std::vector<std::string>& lines) {
    std::vector<drive::JourneyLine> expanded;
    for (const std::string& line : lines) {
        if (!line.starts_with("include ")) {
            expanded.push_back({line, line});
            continue;
        }
        drive::readJourney(std::string(DUGOUT_JOURNEYS) + "/common/" + line.substr(line.find(' ') + 1) + ".steps",
                           expanded);
    }
    for (const drive::JourneyLine& line : expanded) drive::Command::run(session, line.text);
}

// In a process of its own, which leaves behind nothing but the data folder, as a player who has quit the game.
void install(const TempFolder& folder) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the installation");
    if (child == 0) {
        int status = 0;
        try {
            drive::Session session(optionsFor(folder));
            play(session, kNewAccount);
        } catch (const std::exception&) {
            status = 1;
        }
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the installation failed");
}

// A later launch: the resources are there and the account logs in by itself. The logo's frames are left out, since
// the logo takes as long as it is drawn to take however quick the game is. The views are built while GL draws, so
// their builds include what they send to GL.
const Probe kLaunch("launch", [](Run& run) {
    const TempFolder folder;
    install(folder);

    double longestBuild = 0;
    UIManager::sharedManager()->setBuildTimer(
        [&](const std::string&, double ms) { longestBuild = std::max(longestBuild, ms); });
    const double start = wallNowMs();
    drive::Session session(optionsFor(folder));
    session.openWindow();
    Renderer::get().setDrawing(true);
    const double logoShown = wallNowMs();
    play(session, {"wait titleLoading"});
    const double logoOver = wallNowMs();
    play(session, {"wait mainLayer"});
    const double mainShown = wallNowMs();
    session.checkDiagnostics();
    UIManager::sharedManager()->setBuildTimer({});
    run.report("launch_ms", (mainShown - start) - (logoOver - logoShown), "ms");
    run.report("view_build_max_ms.launch", longestBuild, "ms");
});

const ScreenProbe kLogin("login", {"include install"});
const ScreenProbe kClubs("clubs", {"include install", "include guest_login", "wait popup_welcome_1", "tap okBtnHandler",
                                   "tap okBtnHandler", "reach mbSelectBtn"});
const ScreenProbe kMain("main", {"include new_team"});
const ScreenProbe kGiftBox("giftBox", {"include new_team", "tap giftBoxBtn", "reach recvAllBtnHandler"});

}  // namespace
}  // namespace dugout::bench
