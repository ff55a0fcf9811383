/*
 * Verifies how the clan pages, applications, leaderboards and activity records treat optional,
 * empty and oversized values in a reply. The builders supply the complete required keys, and each
 * test adds or overrides the one value it is about. Where a nested record may be absent, the tests
 * first assert that the pointer is set and then read through it.
 */
#include "model/clan/ClanRecords.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using ClanRecordsTest = ModelTest;

Reply clan(int clanId) {
    return Reply()
        .set("clanId", clanId)
        .text("clanName stadiumName stadiumImgPath", "x")
        .set("teamCnt maxTeamCnt rank point winCnt drawCnt loseCnt", 1)
        .set("recruitable", "true");
}

Reply season() {
    // The end date does not fit in a 32-bit int, so its digits are passed as text and go into the
    // JSON as a plain number.
    return Reply().set("year no", 1).text("startDateStr endDateStr", "").set("endDate", "4102444800000");
}

Reply page() {
    return Reply()
        .set("clan", clan(7).str())
        .text("masterTeamName masterBadgeCode", "m")
        .set("clanMaster myClan playEnabled rewardEnabled", "false")
        .set("applicantCnt", 0)
        .set("season", season().str());
}

Reply applyInfo() {
    return Reply().set("createAp restrictedHours", 10).set("enabled", "true").set("restricted", "false");
}

TEST_F(ClanRecordsTest, OptionalKeysOfAPageHaveTheirDefaults) {
    const ClanMainInfo bare(page());
    EXPECT_EQ(bare.version, 1);
    EXPECT_TRUE(bare.greeting.empty());
    EXPECT_FALSE(bare.greetingRestricted);
    EXPECT_FALSE(bare.missionComplete);
    EXPECT_TRUE(bare.clanTeams.empty());
    EXPECT_EQ(bare.season->endDate, 4102444800000);

    // A hidden greeting counts only with a greeting to hide.
    EXPECT_FALSE(ClanMainInfo(page().set("greetingRestricted", "true")).greetingRestricted);
    const ClanMainInfo hidden(page().text("greeting", "hi").set("greetingRestricted", "true").set("version", 2));
    EXPECT_TRUE(hidden.greetingRestricted);
    EXPECT_EQ(hidden.version, 2);
}

TEST_F(ClanRecordsTest, AnEmptyAppliedClanIsNoApplication) {
    // Each of these forms of "nothing" must read as no clan. The date sent along is dropped with
    // it, so an application cannot appear half present.
    for (const char* empty : {"{}", "[]", "null"}) {
        const ClanApplyInfo info(applyInfo().set("applyClan", empty).text("applyDate", "2026.01.01"));
        EXPECT_FALSE(info.isApplying()) << empty;
        EXPECT_TRUE(info.applyDate.empty()) << empty;
    }
    const ClanApplyInfo applying(applyInfo().set("applyClan", clan(3).str()).text("applyDate", "2026.01.01"));
    // ASSERT stops the test here if no clan was read, as the next line would otherwise dereference
    // a null pointer.
    ASSERT_TRUE(applying.isApplying());
    EXPECT_EQ(applying.applyClan->clanId, 3);
    EXPECT_EQ(applying.applyDate, "2026.01.01");
    EXPECT_EQ(applying.restrictionResetDate, 0);
}

TEST_F(ClanRecordsTest, ALeaderboardWithAnEmptyOwnClanHasNoOwnRow) {
    const Reply board = Reply().set("year no stadiumId", 1).text("stadiumName", "s").list("clans", {clan(1), clan(2)});
    // set alters its object, so each variant works on a copy and the const board stays the same
    // for both. An empty object must give a null row, not a row full of zeros.
    EXPECT_EQ(ClanLeaderboard(Reply(board).set("myClan", "{}")).myClan, nullptr);
    const ClanLeaderboard mine(Reply(board).set("myClan", clan(2).str()));
    ASSERT_NE(mine.myClan, nullptr);
    EXPECT_EQ(mine.myClan->clanId, 2);
    EXPECT_EQ(mine.clans.size(), 2U);
}

TEST_F(ClanRecordsTest, ThePointRatioNeverDividesByZero) {
    const auto ratio = [](int points, int goal) {
        return ClanActivity(
                   Reply().set("activityPoint", points).set("rewardActivityPoint", goal).set("rewardEnabled", "false"))
            .getPointRatio();
    };
    EXPECT_EQ(ratio(0, 100), 0);
    // A goal of 0 yields 0 whatever the points. The next line needs a true fraction: 50 / 200 in
    // whole numbers would give 0, not 0.25.
    EXPECT_EQ(ratio(50, 0), 0);
    EXPECT_FLOAT_EQ(ratio(50, 200), 0.25F);
}

TEST_F(ClanRecordsTest, LargeNumbersAreCutOnlyOutsideTheLongFields) {
    // The same digits go into both keys. 99999999999 is above the largest int, 2147483647, so the
    // int field is capped there, while the date is held in a wider type and keeps its value.
    const ClanApplyInfo info(
        applyInfo().set("restrictedHours", "99999999999").set("restrictionResetDate", "99999999999"));
    EXPECT_EQ(info.restrictedHours, std::numeric_limits<int>::max());
    EXPECT_EQ(info.restrictionResetDate, 99999999999);
}

TEST_F(ClanRecordsTest, TheViewDataTakesTheClansOfAnArray) {
    ClanViewData viewData;
    // The extra parentheses keep the preprocessor from splitting the macro arguments at the comma
    // inside the braces.
    EXPECT_EQ(viewData.searchPos, (Vec2{-1, -1}));
    viewData.loadClans(JSONNode::parse("[" + clan(1).str() + "," + clan(2).str() + "]").value());
    // A second load replaces the first result instead of appending to it, so one clan is left, not
    // three.
    viewData.loadClans(JSONNode::parse("[" + clan(5).str() + "]").value());
    ASSERT_EQ(viewData.clans.size(), 1U);
    EXPECT_EQ(viewData.clans[0]->clanId, 5);
}

}  // namespace
}  // namespace dugout
