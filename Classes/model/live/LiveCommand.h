#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dugout {

// One token of a play-by-play text: CODE(ARG,ARG,...).
struct LiveCommand {
    // Empty, and 0, for an argument that is not there.
    const std::string& getArg(size_t index) const;
    int getInt(size_t index) const;

    std::string code;
    std::vector<std::string> args;
};

// The line that begins at `cursor`, which moves past its line feed. Empty at the end of the text.
std::string_view getNextLine(std::string_view replayData, size_t& cursor);
std::vector<LiveCommand> getCommands(std::string_view line);
LiveCommand getCommand(std::string_view token);

}  // namespace dugout
