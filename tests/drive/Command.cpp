/*
 * Turns lines of a script into calls of the bodies that static Command objects register by name.
 * Command::run skips blank lines and comments, takes one or two words as the name, and lends the
 * rest to the body as Args, which uses up its text from the front. Errors travel as Failure
 * exceptions.
 */
#include "tests/drive/Command.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

constexpr const char* kBlanks = " \t\r";

// A local static exists from its first use, so Command objects in other files can register before
// main whatever the order of static initialization.
std::map<std::string, Command::Body>& commands() {
    static std::map<std::string, Command::Body> table;
    return table;
}

// The whole text must be a number: "12x" leaves a rest and is refused. The negated comparison
// refuses NaN too, and the limit keeps the cast in Args::integer within an int's range.
std::optional<double> toNumber(const std::string& text) {
    constexpr double kLimit = 2e9;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(value) < kLimit)) return std::nullopt;
    return value;
}

}  // namespace

Args::Args(std::string line) : rest_(std::move(line)) {
    // For a line of blanks the search gives npos, which wraps to 0 when 1 is added, so everything
    // goes.
    rest_.erase(rest_.find_last_not_of(kBlanks) + 1);
    skip(0);
}

void Args::skip(size_t count) {
    rest_.erase(0, rest_.find_first_not_of(kBlanks, count));
}

bool Args::nextIsNumber() const {
    return toNumber(rest_.substr(0, rest_.find_first_of(kBlanks))).has_value();
}

std::string Args::word() {
    if (empty()) throw Failure("an argument is missing");
    const bool quoted = nextIsQuoted();
    const size_t end = quoted ? rest_.find('"', 1) : rest_.find_first_of(kBlanks);
    if (quoted && end == std::string::npos) throw Failure("a closing quote is missing");
    std::string word = quoted ? rest_.substr(1, end - 1) : rest_.substr(0, end);
    // A quoted word ends one past its closing quote: `"a b" 3` gives `a b` and leaves `3`.
    skip(quoted ? end + 1 : end);
    return word;
}

double Args::number() {
    const std::string text = word();
    if (const auto value = toNumber(text)) return *value;
    throw Failure(text + " is not a number");
}

std::string Args::rest() {
    const std::string text = std::exchange(rest_, {});
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

Command::Command(const std::string& name, Body body) {
    if (!commands().emplace(name, std::move(body)).second) throw std::logic_error("two commands are named " + name);
}

bool Command::isBlankOrComment(const std::string& line) {
    Args args(line);
    return args.empty() || args.word().starts_with('#');
}

void Command::run(Session& session, const std::string& line) {
    if (isBlankOrComment(line)) return;
    Args args(line);
    std::string name = args.word();
    // The second word joins only when the first is no command itself, so a one-word name hides any
    // two-word name that begins with it.
    if (!commands().contains(name) && !args.empty()) name += ' ' + args.word();
    const auto command = commands().find(name);
    if (command == commands().end()) throw Failure("unknown command: " + name);

    try {
        command->second(session, args);
    } catch (const Failure&) {
        session.checkDiagnostics();  // A diagnostic is the likelier cause.
        throw;
    }
    session.checkDiagnostics();
    // Surplus words show only now, as the body decides how many it takes; by then its effects have
    // happened.
    if (!args.empty()) throw Failure("too many arguments: " + args.rest());
}

}  // namespace dugout::drive
