/*
 * Checks the values that ClanMissionProgressController puts into a NodeContext for a mission of
 * two parts: the clan's summed count against a clan goal, and the number of members who reached a
 * goal of their own. progress() builds a server reply from a list of member counts, parses it into
 * ClanMissionProgressInfo and returns the filled context. The grades of levels are tested apart
 * from that, on SeasonClanMission.
 */
#include "controller/clan/ClanMissionController.h"
#include "model/clan/ClanMission.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using ClanMissionProgressTest = ModelTest;

Reply member(int teamId, int games, int point) {
    const Reply team =
        Reply().set("teamId", teamId).text("teamName badgeCode lastLoginDate veskName", "t").set("grade overall", 1);
    // Draws, losses and activity points are 0, so the count can reach the result through winCnt or
    // point alone.
    return Reply()
        .set("teamId", teamId)
        .text("date", "2026.12.01")
        .set("winCnt", games)
        .set("drawCnt loseCnt activityPoint", 0)
        .set("point", point)
        .set("team", team.str());
}

// The keys of both parts of the mission, for members with these counts.
NodeContext progress(const std::string& code, const std::vector<int>& counts, int teamGoal, int clanGoal,
                     bool complete = false) {
    std::vector<Reply> members;
    // Ids start at 1, as the size is taken before the push. One count serves as games and as
    // points, which lets GAME and POINT expect the same numbers.
    for (const int count : counts) members.push_back(member(std::ssize(members) + 1, count, count));
    const Reply mission = Reply()
                              .text("missionCode", code)
                              .set("lv", 2)
                              .set("clanGoalCnt", clanGoal)
                              .set("teamGoalCnt", teamGoal)
                              .text("descr", "");
    const ClanMissionProgressInfo info(Reply()
                                           .text("type", "PROGRESS")
                                           .set("missionData", mission.str())
                                           .set("complete", complete ? "true" : "false")
                                           .list("clanTeams", members)
                                           .set("rewardEnabled", "false"));
    NodeContext ctx;
    ClanMissionProgressController::setContextForProgress(ctx, info);
    return ctx;
}

TEST_F(ClanMissionProgressTest, CountsTheClansTotalAndTheMembersAtTheirGoal) {
    for (const char* code : {"GAME", "POINT"}) {
        const NodeContext ctx = progress(code, {5, 3, 0, 7}, 4, 20);
        EXPECT_EQ(ctx.getStr("missionCode"), code);
        EXPECT_EQ(ctx.getStr("lvGrade"), "B");
        // 5 + 3 + 0 + 7 = 15 of 20 gives 0.75. The members with 5 and 7 reach the goal of 4, so 2
        // of 4 gives 0.5.
        EXPECT_EQ(ctx.getStr("clanCurr"), "15");
        EXPECT_EQ(ctx.getStr("clanGoal"), "20");
        EXPECT_FLOAT_EQ(ctx.getFloat("clanMissionRatio"), 0.75f);
        EXPECT_EQ(ctx.getStr("teamCurr"), "2");
        EXPECT_EQ(ctx.getStr("teamGoal"), "4");
        EXPECT_FLOAT_EQ(ctx.getFloat("teamMissionRatio"), 0.5f);
        EXPECT_EQ(ctx.getInt("isClanMissionComplete"), 0);
        EXPECT_EQ(ctx.getInt("isTeamMissionComplete"), 0);
    }
}

TEST_F(ClanMissionProgressTest, ReachingAGoalExactlyCompletesItsPart) {
    struct Case {
        const char* what;
        std::vector<int> counts;
        int teamGoal, clanGoal;
        bool complete;
        int clanDone, teamsDone;
    };
    // 10 + 10 meets the clan goal of 20 while both members stay under 12; 4 + 4 is 8 of 20, yet
    // both members are done. Without members the team part counts as complete, since nobody is
    // short of the goal, and the server's flag overrides a count of 0.
    const Case cases[] = {
        {"the clan's total exactly", {10, 10}, 12, 20, false, 1, 0},
        {"every member exactly", {4, 4}, 4, 20, false, 0, 1},
        {"no members", {}, 4, 20, false, 0, 1},
        {"no members and no clan goal", {}, 4, 0, false, 1, 1},
        {"the server says so", {0}, 4, 20, true, 1, 1},
    };
    for (const Case& test : cases) {
        const NodeContext ctx = progress("GAME", test.counts, test.teamGoal, test.clanGoal, test.complete);
        EXPECT_EQ(ctx.getInt("isClanMissionComplete"), test.clanDone) << test.what;
        EXPECT_EQ(ctx.getInt("isTeamMissionComplete"), test.teamsDone) << test.what;
    }
    const NodeContext empty = progress("GAME", {}, 4, 20);
    EXPECT_EQ(empty.getStr("clanCurr"), "0");
    EXPECT_FLOAT_EQ(empty.getFloat("clanMissionRatio"), 0.0f);
}

TEST_F(ClanMissionProgressTest, LevelsAreGradedCToS) {
    // Levels 1 to 3 have their own grades; 4 gets S, and so do 0 and 9, which lie outside the
    // range.
    const std::pair<int, const char*> grades[] = {{1, "C"}, {2, "B"}, {3, "A"}, {4, "S"}, {0, "S"}, {9, "S"}};
    for (const auto& [lv, grade] : grades) EXPECT_EQ(SeasonClanMission::getLvGrade(lv), grade) << lv;
}

}  // namespace
}  // namespace dugout
