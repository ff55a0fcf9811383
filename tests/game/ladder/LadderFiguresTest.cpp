/*
 * Checks three pieces of the ladder screens that need no running game: the scale of the points
 * graph, the text for the time left and the reward table read from a text. Each is a plain call
 * with a value to compare.
 */
#include <gtest/gtest.h>

#include "controller/ladder/LadderMainController.h"
#include "popup/ladder/LadderRewardInfoPopup.h"

namespace dugout {
namespace {

using Logs = std::vector<std::pair<std::string, int>>;

std::vector<std::string> labelsOf(const Logs& logs) {
    return LadderGraphScale(logs).labels();
}

TEST(LadderGraphScaleTest, FollowsTheDaysPointsInAWindowOf1250) {
    EXPECT_EQ(labelsOf({}), (std::vector<std::string>{"2,250", "2,000", "1,750", "1,500", "1,250", "1,000"}));
    // The days are followed in order: 2600 moves the window up, then 900 pulls it down to 500 to
    // 1,750.
    EXPECT_EQ(labelsOf({{"a", 1300}, {"b", 2600}, {"c", 900}}),
              (std::vector<std::string>{"1,750", "1,500", "1,250", "1,000", "750", "500"}));
    const LadderGraphScale high({{"a", 5000}});
    EXPECT_EQ(high.top, 5250);
    EXPECT_EQ(high.bottom, 4000);
    // Down from a window that had moved up: the bottom stops at 250.
    const LadderGraphScale low({{"a", 2600}, {"b", 300}});
    EXPECT_EQ(low.bottom, 250);
    EXPECT_EQ(low.top, 1500);
    // A day without points changes nothing.
    EXPECT_EQ(LadderGraphScale({{"a", -1}}).top, 2250);
}

TEST(LadderRemainingTextTest, ShowsDaysOrHoursAndMinutes) {
    constexpr int64_t kMinute = int64_t{60} * 1000, kHour = 60 * kMinute, kDay = 24 * kHour;
    EXPECT_EQ(ladderRemainingText(2 * kDay + 3 * kHour), "(2일 남음)");
    // The half minute is dropped, not rounded up.
    EXPECT_EQ(ladderRemainingText(5 * kHour + 7 * kMinute + kMinute / 2), "(05:07남음)");
    EXPECT_EQ(ladderRemainingText(0), "(00:00남음)");
}

TEST(LadderRewardTableTest, PairsRanksWithRewardsAndBreaksAtTheFirstBar) {
    // The text holds a backslash and an n, not a line break. The first bar becomes a line break,
    // later ones stay, and a last rank without a reward gives no row.
    const auto table = LadderRewardInfoPopup::readTable("1위\\n보상|추가|더\\n2위");
    ASSERT_EQ(table.size(), 1U);
    EXPECT_EQ(table[0].rank, "1위");
    EXPECT_EQ(table[0].reward, "보상\n추가|더");
    EXPECT_TRUE(table[0].twoLines);
    const auto plain = LadderRewardInfoPopup::readTable("1위\\n100 AP\\n2위\\n50 AP");
    ASSERT_EQ(plain.size(), 2U);
    EXPECT_FALSE(plain[1].twoLines);
}

}  // namespace
}  // namespace dugout
