// dugout-drive: plays the game from a journey file or from standard input. See docs/testing.md.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Diagnostics.h"
#include "server/base/Refusal.h"
#include "tests/drive/Command.h"
#include "tests/drive/Faults.h"
#include "tests/drive/Journey.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Seen.h"
#include "tests/drive/Session.h"
#include "tests/support/engine/TempFolder.h"

namespace dugout::drive {
namespace {

namespace fs = std::filesystem;

// What a process hands to the one that replaces it at a `restart`.
struct Resumption {
    // Index of the line to play next, counted from 0. play() is handed i + 1, so a `restart` on
    // the third line (i = 2) resumes at index 3 and is not played again.
    size_t line = 0;
    // Anything but 0 marks a resumed process: run() starts the clock there, and playInput() first
    // prints the answer still owed.
    int64_t nowMs = 0;
    // Stays empty when --data names the folder, since that option reaches the next process by
    // itself.
    std::string temporaryFolder;
    // Those sent by the processes before.
    int requests = 0;
};

// Marks in an error's text where the reports begin; findWayOn() cuts there.
constexpr std::string_view kDiagnostic = "diagnostic: ";
constexpr std::string_view kBadReply = "bad reply: ";
// The tries that the way on after a fault may take.
constexpr int kStepsHome = 150;

// Keeps empty parts, and gives the whole text when the separator is absent. "a; b" split at "; "
// gives "a", then begins again at 3; nothing more is found, so the end is clamped to 4 and "b" is
// the last part. The separator must not be empty, or begin would never advance.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (size_t begin = 0, end = 0; begin <= text.size(); begin = end + separator.size()) {
        end = std::min(text.find(separator, begin), text.size());
        parts.push_back(text.substr(begin, end - begin));
    }
    return parts;
}

// A request failed or its reply damaged on purpose; see Faults.h.
struct Sweep {
    // Counted from 1 over the whole journey, across restarts; 0 means that no request is to fail.
    int number = 0;
    std::string kind;
    bool countRequests = false;
};

struct Settings {
    Session::Options session;
    Sweep sweep;
    std::string size = "1136x640";
    std::string trace;
    std::string seen;
    bool approve = false;
    bool pictures = false;
    std::string journey;
    Resumption resumption;
    // The command line as given, program name included, from which restart() builds the next one.
    // What an `options` line set is not in it: the next process reads the journey again.
    std::vector<std::string> arguments;
};

// Binds the options to the fields of settings. It serves the command line first and then each
// `options` line of the journey, so where both give an option, the journey's value stands.
void declareOptions(CLI::App& app, Settings& settings) {
    app.add_option("--data", settings.session.dataFolder, "The data folder; a fresh one unless given");
    app.add_option("--server", settings.session.serverUrl, "Another server than the local one");
    app.add_option("--seed", settings.session.seed, "The seed of all chance");
    app.add_option("--size", settings.size, "The window's size, WxH");
    app.add_flag("--small", settings.session.smallDevice, "Pass for a small device, which has half resolution");
    app.add_flag("--debug", settings.session.debug, "Have the server allow the debug screens");
    app.add_option("--trace", settings.trace, "Append each view, controller and request to this file");
    app.add_option("--seen", settings.seen, "Hold what the screen shows after each line to this file's");
    app.add_flag("--approve", settings.approve, "Write the --seen file anew from this run");
    app.add_flag("--pictures", settings.pictures, "Hold the pixels after each `look` to the --seen file's too");
    app.add_option("--shots", settings.session.shotFolder, "Save the picture of each `look` in this folder");
    app.add_option("--fault-at", settings.sweep.number, "Fail the request of this number, counted from 1");
    app.add_option("--fault", settings.sweep.kind, "How: 500, cut, code, text, nokey, type, empty or huge");
    app.add_flag("--count-requests", settings.sweep.countRequests, "Print how many requests the journey sent");
    app.add_option("journey", settings.journey, "The journey; standard input unless given");
    // The empty group keeps these four out of the help; only restart() writes them.
    app.add_option("--resume-line", settings.resumption.line)->group("");
    app.add_option("--resume-time", settings.resumption.nowMs)->group("");
    app.add_option("--resume-folder", settings.resumption.temporaryFolder)->group("");
    app.add_option("--resume-requests", settings.resumption.requests)->group("");
}

// Unbuffered, so that what follows a `restart` is still there for the next process.
std::optional<std::string> readInputLine() {
    std::string line;
    for (char byte = 0; read(STDIN_FILENO, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    // A last line without a newline is still played. A blank line comes back as an empty string
    // from the loop, so only the end of input gives nullopt.
    return line.empty() ? std::nullopt : std::optional(line);
}

// As abrupt as a kill: nothing is shut down or flushed first.
[[noreturn]] void restart(const Settings& settings, const Resumption& resumption) {
    std::vector<std::string> words;
    // Drops what an earlier restart added, or a second one would pass each of these options twice.
    // This works word by word, so name and value must stay joined by "=" below.
    for (const std::string& word : settings.arguments) {
        if (!word.starts_with("--resume-")) words.push_back(word);
    }
    words.push_back(fmt::format("--resume-line={}", resumption.line));
    words.push_back(fmt::format("--resume-time={}", resumption.nowMs));
    if (!resumption.temporaryFolder.empty()) words.push_back("--resume-folder=" + resumption.temporaryFolder);
    words.push_back(fmt::format("--resume-requests={}", resumption.requests));
    std::vector<char*> argv;
    // Taken only once words is complete, as a further push_back could move the strings and leave
    // these pointers dangling.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Marks every descriptor above stderr to close at the exec, so that no socket or file leaks
    // into the next process. Standard input, output and error carry over, which is how the rest of
    // the input reaches it.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // The link is resolved because argv[0] may be a bare name that execv would not look up. execv
    // returns only when it fails.
    execv(fs::read_symlink("/proc/self/exe").c_str(), argv.data());
    throw Failure("cannot start again");
}

// Plays lines on one Session. play() turns each outcome into text, which playInput() prints as it
// is and playJourney() turns into an exit code: 0 for a journey played or led home, 1 for a failed
// line, 3 for no way home and 4 for a diagnostic that the fault does not explain.
class Player {
public:
    explicit Player(const Settings& settings) : settings_(settings), session_(settings.session) {
        // This session counts its requests afresh. With the fault at 12 and 9 requests sent before
        // the restart, it is the third one here that fails; at 0 or below, an earlier process has
        // had the fault already.
        const int number = settings.sweep.number - settings.resumption.requests;
        if (number > 0) session_.failNumber(number, makeFault(settings.sweep.kind));
        // A journey turned by a fault goes its own way.
        if (!settings.seen.empty() && settings.sweep.number == 0) {
            seen_.emplace(settings.seen, settings.approve ? Seen::Mode::kApprove : Seen::Mode::kCheck,
                          settings.resumption.line, settings.pictures);
        }
    }

    int playJourney(const std::vector<JourneyLine>& lines) {
        for (size_t i = settings_.resumption.line; i < lines.size(); ++i) {
            // run() has applied these before the session was made.
            if (lines[i].text.starts_with("options ")) continue;
            const std::string answer = play(lines[i].text, i + 1);
            // An error before the fault's request has gone out is an ordinary failure and falls
            // through to the next check.
            if (answer.starts_with("error: ") && faultMet()) {
                return findWayOn(lines[i], answer);
            }
            if (answer.starts_with("error: ")) {
                std::cerr << lines[i].origin << ": " << lines[i].text << '\n' << answer << '\n';
                // The answer is dropped, so a picture that cannot be taken does not hide the first
                // error.
                if (!settings_.session.shotFolder.empty()) play("look failure 0", 0);
                return 1;
            }
            if (answer != "ok") std::cout << answer << std::endl;
            if (!seen_ || Command::isBlankOrComment(lines[i].text)) continue;
            // An empty answer means that the screen agrees with the file.
            if (const std::string why = seen_->after(i + 1, lines[i].text, session_); !why.empty()) {
                std::cerr << lines[i].origin << ": " << lines[i].text << '\n' << why;
                return 1;
            }
        }
        if (settings_.sweep.countRequests) std::cout << "requests " << requestsSent() << std::endl;
        return 0;
    }

    int playInput() {
        if (settings_.resumption.nowMs != 0) std::cout << "ok" << std::endl;  // The answer to `restart`.
        while (const auto line = readInputLine()) std::cout << play(*line, 0) << std::endl;
        // Errors were printed as answers and do not change the exit code.
        return 0;
    }

private:
    int requestsSent() const { return settings_.resumption.requests + session_.requestCount(); }
    // At least, not exactly: the line that fails may have sent more requests after the faulty one.
    bool faultMet() const { return settings_.sweep.number > 0 && requestsSent() >= settings_.sweep.number; }

    // The journey has left its path after a fault: the game must still come to rest and lead back to the main
    // screen. A reply damaged on purpose may be reported as bad.
    int findWayOn(const JourneyLine& line, const std::string& why) {
        std::cout << fmt::format("fault {} at request {} turned the journey at {}: {}", settings_.sweep.kind,
                                 settings_.sweep.number, line.origin, why)
                  << std::endl;
        if (const size_t at = why.find(kDiagnostic); at != std::string::npos) {
            // A random run adds where it was, and its last events.
            std::string reports = why.substr(at + kDiagnostic.size());
            reports = reports.substr(0, reports.find(" (view "));
            // "bad reply: x; y (view Z" has become "bad reply: x" and "y" here. The first is
            // excused, the second ends the run with 4.
            for (const std::string& report : split(reports, "; ")) {
                if (report.starts_with(kBadReply)) continue;
                std::cerr << "a diagnostic beside the fault: " << report << '\n';
                return 4;
            }
        }
        // Must precede `home`, as the damaged reply may be reported again on the way.
        session_.tolerate(std::string(kBadReply));
        // Where the way on is to play on, it may go through a game or two.
        const std::string answer = play(fmt::format("home {}", kStepsHome), 0);
        // Reaching the main screen is success; the rest of the journey is not played.
        if (answer == "ok") return 0;
        std::cerr << "no way on: " << answer << '\n' << play("dump", 0) << '\n';
        if (!settings_.session.shotFolder.empty()) play("look dead_end 0", 0);
        return 3;
    }

    // nextLine matters only to `restart`. Failures come back as text beginning with "error: ",
    // which playJourney() tests for, so that prefix must stay the same in both handlers.
    std::string play(const std::string& line, size_t nextLine) {
        try {
            const std::string alone = Args(line).rest();
            if (alone == "dump") return Screen().dump();
            if (alone == "restart")
                restart(settings_, {nextLine, session_.nowMs(), settings_.resumption.temporaryFolder, requestsSent()});
            Command::run(session_, line);
            return "ok";
        } catch (const server::Refusal& refusal) {
            // A command that prepares state on the server, refused.
            return "error: the server refuses: " + refusal.code;
        } catch (const std::exception& failure) {
            std::string why = failure.what();
            // Keeps an error on one line for whoever reads the answers.
            std::replace(why.begin(), why.end(), '\n', ' ');
            return "error: " + why;
        }
    }

    const Settings& settings_;
    Session session_;
    std::optional<Seen> seen_;
};

// The order matters: Player's constructor reads the settings, so `options` lines, size, clock,
// folder and trace must all be settled before it.
int run(Settings& settings) {
    std::vector<JourneyLine> lines;
    if (!settings.journey.empty()) readJourney(settings.journey, lines);
    // All lines are gone through before any is played, so an `options` line applies from the start
    // wherever it stands.
    for (const JourneyLine& line : lines) {
        if (!line.text.starts_with("options ")) continue;
        CLI::App own;
        declareOptions(own, settings);
        // True says that the text begins with the program's name, so the word "options" is taken
        // for that.
        own.parse(line.text, true);
    }
    settings.session.size = WindowSize::parse(settings.size);
    if (settings.resumption.nowMs != 0) settings.session.startMs = settings.resumption.nowMs;

    // Declared before the player, as is the trace stream, so that both outlive it.
    std::optional<TempFolder> folder;
    if (settings.session.dataFolder.empty()) {
        std::string& kept = settings.resumption.temporaryFolder;
        // A resumed process comes through here too, since dataFolder is empty again; kept then
        // holds the earlier folder, which is opened instead of a new one.
        kept = settings.session.dataFolder = (kept.empty() ? folder.emplace() : folder.emplace(kept)).path();
    }

    std::ofstream trace;
    if (!settings.trace.empty()) {
        // Appending lets the trace run on across a restart.
        trace.open(settings.trace, std::ios::app);
        if (!trace) throw std::runtime_error("cannot write " + settings.trace);
        // The server's thread writes here too.
        Diagnostics::setTraceListener([&trace, lock = std::make_shared<std::mutex>()](const std::string& line) {
            const std::lock_guard guard(*lock);
            // endl flushes each line; execv would lose whatever was still buffered.
            trace << line << std::endl;
        });
    }
    Player player(settings);
    return settings.journey.empty() ? player.playInput() : player.playJourney(lines);
}

}  // namespace
}  // namespace dugout::drive

int main(int argc, char** argv) {
    using namespace dugout::drive;
    // Set before SDL starts, and over any value already there, so that no sound device is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        Settings settings;
        settings.arguments.assign(argv, argv + argc);
        CLI::App app("Plays Dugout offscreen on a stepped clock.");
        declareOptions(app, settings);
        // On a bad option or --help this macro returns from main itself. A bad `options` line
        // throws inside run() and ends with 2 below.
        CLI11_PARSE(app, argc, argv);
        return run(settings);
    } catch (const std::exception& error) {
        std::cerr << "dugout-drive: " << error.what() << '\n';
        return 2;
    }
}
