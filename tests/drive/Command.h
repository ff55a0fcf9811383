#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dugout::drive {

class Session;

// Why a command failed.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of a line after the command, taken one by one. A word in double quotes may hold blanks.
class Args {
public:
    explicit Args(std::string line);

    bool empty() const { return rest_.empty(); }
    bool nextIsQuoted() const { return rest_.starts_with('"'); }
    bool nextIsNumber() const;

    // These throw Failure when the word is missing or is no number.
    std::string word();
    double number();
    int integer() { return static_cast<int>(number()); }
    int integerOr(int fallback) { return empty() ? fallback : integer(); }
    // All that is left, without enclosing quotes.
    std::string rest();

private:
    void skip(size_t count);

    std::string rest_;
};

// Adds a command to the driver, from a static object. A name may be two words, as "given cash" is:
//     const Command kBack("back", [](Session& session, Args&) { session.back(); });
class Command {
public:
    using Body = std::function<void(Session& session, Args& args)>;

    Command(const std::string& name, Body body);

    // Runs one line; blank lines and comments (#) do nothing. Throws Failure, also for a diagnostic.
    static void run(Session& session, const std::string& line);
    static bool isBlankOrComment(const std::string& line);
};

}  // namespace dugout::drive
