/*
 * Checks that each listed place can be opened and that a place nobody registered is reported.
 * Places are told apart by type, so the first test turns a list of types into a list of answers at
 * run time. The second listens to the diagnostics while opening a type of its own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Diagnostics.h"
#include "util/Places.h"

namespace dugout {
namespace {

// Asks for each type in turn and keeps the order, so the index in a failure message is the place's
// position in the argument list.
template <class... Places>
std::vector<bool> registered() {
    return {hasPlace<Places>()...};
}

// Each screen registers its place from its own source file; one that the link leaves out opens nothing.
TEST(PlacesTest, EveryPlaceHasItsScreen) {
    const std::vector<bool> found =
        registered<ShopPlace, TeamInfoPlace, ScoutingPlace, TradePlace, AchievementPlace, LeaguePlace, RosterPlace,
                   PlayerChangePlace, LeagueRankPlace, RosterReplyPlace, TrainingMainPlace, TrainingListPlace,
                   ClanPlace, LadderPlace, LadderStartingPitcherPlace, ScoutingReportPlace, DebugPlace>();
    for (size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i]) << "place " << i;
}

TEST(PlacesTest, APlaceWithoutAScreenIsReported) {
    struct NowherePlace {};
    std::vector<std::string> reports;
    Diagnostics::setListener([&](const std::string& message) { reports.push_back(message); });
    openPlace(NowherePlace{});
    // The listener holds a reference to the local list, so it is removed before the assertion
    // below, which can leave the test early.
    Diagnostics::setListener({});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no screen registered"), std::string::npos);
}

}  // namespace
}  // namespace dugout
