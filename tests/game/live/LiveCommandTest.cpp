/*
 * Checks how replay text is split into lines, and a line into commands with arguments, including
 * badly written ones.
 */
#include "model/live/LiveCommand.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using LiveCommandTest = ModelTest;

TEST_F(LiveCommandTest, CutsALineIntoCommands) {
    // An empty argument ends the list, so X(1,,2) keeps just the 1. The doubled space yields a
    // nameless command.
    const struct {
        const char* line;
        const char* commands;
        size_t complaints;
    } cases[] = {
        {"INN(1,U) BAT(77) C(0,0,0)", "INN 1 U;BAT 77;C 0 0 0;", 0},
        {"SO() STL-() ", "SO ;STL- ;", 0},
        {"X(1,,2) Y(1,2", "X 1;Y 1;", 0},
        {"H()  E", "H ; ;E ;", 2},
    };
    for (const auto& [line, commands, complaints] : cases) {
        std::string read;
        for (const auto& [code, args] : getCommands(line)) read += fmt::format("{} {};", code, fmt::join(args, " "));
        EXPECT_EQ(read, commands);
        EXPECT_EQ(takeDiagnostics().size(), complaints) << line;
    }
    // Leading digits count, so "12x" is 12. Letters and missing arguments give 0.
    const LiveCommand command = getCommand("C(12x,U)");
    EXPECT_EQ(std::tuple(command.getInt(0), command.getInt(1), command.getInt(2)), std::tuple(12, 0, 0));
}

TEST_F(LiveCommandTest, GivesEveryLineAndThenNothing) {
    // The cursor carries the position between calls. A blank line and the end both give "".
    size_t cursor = 0;
    for (const char* line : {"START()", "", "GAMEOVER()", "", ""}) {
        EXPECT_EQ(getNextLine("START()\n\nGAMEOVER()", cursor), line);
    }
}

}  // namespace
}  // namespace dugout
