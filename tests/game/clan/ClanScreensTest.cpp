/*
 * Checks how a remaining time in milliseconds becomes text, as one line for the season countdown
 * and as separate days, hours and minutes for ClanApplyRestrictedPopup.
 */
#include "controller/clan/ClanMainController.h"
#include "controller/clan/ClanSearchController.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using ClanScreensTest = ModelTest;

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

TEST_F(ClanScreensTest, TheSeasonCountdownSaysDaysOrHoursAndMinutes) {
    // Seconds are cut off, not rounded: a day less one second shows 23:59, and 5 min 59 s shows
    // 00:05. From a full day on just the whole days are told, and a time already past shows 00:00.
    const std::pair<int64_t, const char*> cases[] = {
        {kDay + 30 * kSecond, "1일 남음"},
        {kDay - kSecond, "23:59남음"},
        {5 * kMinute + 59 * kSecond, "00:05남음"},
        {0, "00:00남음"},
        {-kHour, "00:00남음"},
    };
    for (const auto& [remaining, text] : cases) EXPECT_EQ(ClanMainController::getRemainTime(remaining), text);
}

TEST_F(ClanScreensTest, TheBarSaysWhatIsLeftOfIt) {
    struct Case {
        int64_t left;
        int underOneDay;
        const char* days;
        const char* hours;
        const char* minutes;
    };
    const Case cases[] = {
        {kDay + kHour + kMinute + kSecond, 0, "1", "1", "1"},
        {3 * kHour + 20 * kMinute, 1, "0", "3", "20"},
        {-kMinute, 1, "0", "0", "0"},
    };
    // A fixed present makes the result depend on left alone; an end one minute in the past gives
    // zeros, not negative parts.
    const int64_t now = 1'800'000'000'000;
    for (const Case& c : cases) {
        NodeContext ctx;
        ClanApplyRestrictedPopup::putValues(ctx, 24, now + c.left, now);
        EXPECT_EQ(ctx.getStr("hours"), "24");
        EXPECT_EQ(ctx.getInt("isUnderOneDay"), c.underOneDay);
        EXPECT_EQ(ctx.getStr("remainDays"), c.days);
        EXPECT_EQ(ctx.getStr("remainHours"), c.hours);
        EXPECT_EQ(ctx.getStr("remainMinutes"), c.minutes);
    }
}

}  // namespace
}  // namespace dugout
