// dugout-drive: plays the game from a journey file or from standard input. See docs/testing.md.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Diagnostics.h"
#include "tests/drive/Command.h"
#include "tests/drive/Journey.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"
#include "tests/support/engine/TempFolder.h"

namespace dugout::drive {
namespace {

namespace fs = std::filesystem;

// What a process hands to the one that replaces it at a `restart`.
struct Resumption {
    size_t line = 0;
    int64_t nowMs = 0;
    std::string temporaryFolder;
};

struct Settings {
    Session::Options session;
    std::string size = "1136x640";
    std::string trace;
    std::string journey;
    Resumption resumption;
    std::vector<std::string> arguments;
};

void declareOptions(CLI::App& app, Settings& settings) {
    app.add_option("--data", settings.session.dataFolder, "The data folder; a fresh one unless given");
    app.add_option("--server", settings.session.serverUrl, "Another server than the local one");
    app.add_option("--seed", settings.session.seed, "The seed of all chance");
    app.add_option("--size", settings.size, "The window's size, WxH");
    app.add_flag("--small", settings.session.smallDevice, "Pass for a small device, which has half resolution");
    app.add_flag("--debug", settings.session.debug, "Have the server allow the debug screens");
    app.add_option("--trace", settings.trace, "Append each view, controller and request to this file");
    app.add_option("--shots", settings.session.shotFolder, "Save the picture of each `look` in this folder");
    app.add_option("journey", settings.journey, "The journey; standard input unless given");
    app.add_option("--resume-line", settings.resumption.line)->group("");
    app.add_option("--resume-time", settings.resumption.nowMs)->group("");
    app.add_option("--resume-folder", settings.resumption.temporaryFolder)->group("");
}

// Unbuffered, so that what follows a `restart` is still there for the next process.
std::optional<std::string> readInputLine() {
    std::string line;
    for (char byte = 0; read(STDIN_FILENO, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

// As abrupt as a kill: nothing is shut down or flushed first.
[[noreturn]] void restart(const Settings& settings, const Resumption& resumption) {
    std::vector<std::string> words;
    for (const std::string& word : settings.arguments) {
        if (!word.starts_with("--resume-")) words.push_back(word);
    }
    words.push_back(fmt::format("--resume-line={}", resumption.line));
    words.push_back(fmt::format("--resume-time={}", resumption.nowMs));
    if (!resumption.temporaryFolder.empty()) words.push_back("--resume-folder=" + resumption.temporaryFolder);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execv(fs::read_symlink("/proc/self/exe").c_str(), argv.data());
    throw Failure("cannot start again");
}

class Player {
public:
    explicit Player(const Settings& settings) : settings_(settings), session_(settings.session) {}

    int playJourney(const std::vector<JourneyLine>& lines) {
        for (size_t i = settings_.resumption.line; i < lines.size(); ++i) {
            if (lines[i].text.starts_with("options ")) continue;
            const std::string answer = play(lines[i].text, i + 1);
            if (answer.starts_with("error: ")) {
                std::cerr << lines[i].origin << ": " << lines[i].text << '\n' << answer << '\n';
                if (!settings_.session.shotFolder.empty()) play("look failure 0", 0);
                return 1;
            }
            if (answer != "ok") std::cout << answer << std::endl;
        }
        return 0;
    }

    int playInput() {
        if (settings_.resumption.nowMs != 0) std::cout << "ok" << std::endl;  // The answer to `restart`.
        while (const auto line = readInputLine()) std::cout << play(*line, 0) << std::endl;
        return 0;
    }

private:
    std::string play(const std::string& line, size_t nextLine) {
        try {
            const std::string alone = Args(line).rest();
            if (alone == "dump") return Screen().dump();
            if (alone == "restart")
                restart(settings_, {nextLine, session_.nowMs(), settings_.resumption.temporaryFolder});
            Command::run(session_, line);
            return "ok";
        } catch (const std::exception& failure) {
            std::string why = failure.what();
            std::replace(why.begin(), why.end(), '\n', ' ');
            return "error: " + why;
        }
    }

    const Settings& settings_;
    Session session_;
};

int run(Settings& settings) {
    std::vector<JourneyLine> lines;
    if (!settings.journey.empty()) readJourney(settings.journey, lines);
    for (const JourneyLine& line : lines) {
        if (!line.text.starts_with("options ")) continue;
        CLI::App own;
        declareOptions(own, settings);
        own.parse(line.text, true);
    }
    settings.session.size = WindowSize::parse(settings.size);
    if (settings.resumption.nowMs != 0) settings.session.startMs = settings.resumption.nowMs;

    std::optional<TempFolder> folder;
    if (settings.session.dataFolder.empty()) {
        std::string& kept = settings.resumption.temporaryFolder;
        kept = settings.session.dataFolder = (kept.empty() ? folder.emplace() : folder.emplace(kept)).path();
    }

    std::ofstream trace;
    if (!settings.trace.empty()) {
        trace.open(settings.trace, std::ios::app);
        if (!trace) throw std::runtime_error("cannot write " + settings.trace);
        Diagnostics::setTraceListener([&trace](const std::string& line) { trace << line << std::endl; });
    }
    Player player(settings);
    return settings.journey.empty() ? player.playInput() : player.playJourney(lines);
}

}  // namespace
}  // namespace dugout::drive

int main(int argc, char** argv) {
    using namespace dugout::drive;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        Settings settings;
        settings.arguments.assign(argv, argv + argc);
        CLI::App app("Plays Dugout offscreen on a stepped clock.");
        declareOptions(app, settings);
        CLI11_PARSE(app, argc, argv);
        return run(settings);
    } catch (const std::exception& error) {
        std::cerr << "dugout-drive: " << error.what() << '\n';
        return 2;
    }
}
