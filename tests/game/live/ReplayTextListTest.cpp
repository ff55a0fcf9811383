#include <gmock/gmock.h>

#include "node/live/ReplayTextList.h"

namespace dugout {
namespace {

using testing::ElementsAre;

TEST(ReplayTextListTest, LinesAreCutAtLineFeedsAndMadeReadable) {
    EXPECT_THAT(ReplayTextList::lines("START()\nINN(1,U) BAT(1)\n"), ElementsAre("START()", "INN(1,U) BAT(1)", ""));
    EXPECT_THAT(ReplayTextList::readableLines("START()\nINN(1,U)\nBAT(1)"),
                ElementsAre("START()", " ", "INN(1,U)", "BAT(1)"));

    // A long line breaks once, at its first blank from the hundredth character on.
    std::string longLine(150, 'x');
    longLine[120] = ' ';
    longLine[130] = ' ';
    longLine[40] = ' ';
    EXPECT_THAT(ReplayTextList::readableLines(longLine),
                ElementsAre(longLine.substr(0, 120), "     " + longLine.substr(121)));
    const std::string noBlank(150, 'y');
    EXPECT_THAT(ReplayTextList::readableLines(noBlank), ElementsAre(noBlank));
}

}  // namespace
}  // namespace dugout
