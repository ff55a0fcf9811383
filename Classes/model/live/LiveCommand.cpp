/*
 * Cuts a play-by-play text into commands: getNextLine takes a line, getCommands splits it at
 * blanks and getCommand splits a token into code and arguments. The cutting works on views of the
 * caller's text, which must stay alive meanwhile; a finished LiveCommand owns its strings.
 */
#include "model/live/LiveCommand.h"

#include <charconv>

#include "kiv/util/AssertionBox.h"

namespace dugout {
namespace {

// The text before the first of `delimiters`, which is taken off `rest` with it.
std::string_view takeUntil(std::string_view& rest, std::string_view delimiters) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(delimiters));
    // Without a delimiter everything is taken, and the limit keeps the extra 1 from reaching past
    // the end.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

}  // namespace

const std::string& LiveCommand::getArg(size_t index) const {
    static const std::string none;
    return index < args.size() ? args[index] : none;
}

int LiveCommand::getInt(size_t index) const {
    const std::string& text = getArg(index);
    int number = 0;
    // Text that does not start with a number, or one too large for an int, leaves 0; "12a" gives
    // 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string_view getNextLine(std::string_view replayData, size_t& cursor) {
    std::string_view rest = replayData.substr(std::min(cursor, replayData.size()));
    const std::string_view line = takeUntil(rest, "\n");
    cursor = replayData.size() - rest.size();
    return line;
}

std::vector<LiveCommand> getCommands(std::string_view line) {
    std::vector<LiveCommand> commands;
    while (!line.empty()) commands.push_back(getCommand(takeUntil(line, " ")));
    return commands;
}

LiveCommand getCommand(std::string_view token) {
    if (token.find('(') == std::string_view::npos) assertionBox("controller/LiveController", "getCommand", __LINE__);
    LiveCommand command{std::string(takeUntil(token, "("))};
    // "X(3,1)" leaves "3,1)" here, which yields "3" and then "1". An empty argument ends the list,
    // so "X()" has none.
    while (token.find_first_of(",)") != std::string_view::npos) {
        const std::string_view arg = takeUntil(token, ",)");
        if (arg.empty()) break;
        command.args.emplace_back(arg);
    }
    return command;
}

}  // namespace dugout
