/*
 * Tests the paging through a tournament bracket, the slots and votes of a page, and the parsing of
 * the reward text. Every page is described by the number of rounds, its first round and its side,
 * and the controller derives from these the keys behind the left and right arrows. An empty key
 * means there is no page in that direction.
 */
#include "controller/tournament/TournamentPopups.h"
#include "controller/tournament/TournamentRoundController.h"
#include "model/tournament/TournamentInfo.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using TournamentTest = ModelTest;

Reply tm(int maxRoundNo) {
    return Reply()
        .set("year no baseDate totalStartDate totalEndDate firstApplyTime firstApplyPeriod startHour", 0)
        .set("secondApplyTime playingPeriod roundPeriod today", 0)
        .set("maxRoundNo", maxRoundNo)
        .text("typeName dateStr", "");
}

// Slots default to none, as the paging depends on the other arguments alone.
TmRoundInfo page(int maxRoundNo, int side, int mySide, int startRoundNo, const std::vector<Reply>& slots = {}) {
    return TmRoundInfo(Reply()
                           .set("tm", tm(maxRoundNo).str())
                           .set("side", side)
                           .set("mySide", mySide)
                           .set("startRoundNo", startRoundNo)
                           .set("groupNo endRoundNo pollEnabled resultCheckEnabled", 1)
                           .list("slots", slots));
}

TEST_F(TournamentTest, PagesLeadFromTheFirstRoundsToTheFinalAndBack) {
    struct Case {
        int maxRoundNo, side, mySide, startRoundNo;
        const char* left;
        const char* right;
    };
    // Pages advance three rounds at a time, so seven rounds give pages from 1, 4 and 7. On side 0
    // the final lies to the right, and side 1 mirrors this. From the final, one arrow goes back to
    // the earlier rounds and the other to the opposite side. With mySide at -1 the final links to
    // both sides, and the page from round 4 links only to the final.
    const Case cases[] = {
        {7, 0, 0, 1, "", "4"},       {7, 0, 0, 4, "1", "7"},      {7, 0, 0, 7, "4", "@sideb"},
        {7, 1, 1, 1, "4", ""},       {7, 1, 1, 4, "7", "1"},      {7, 1, 1, 7, "@sidea", "4"},
        {7, 0, -1, 4, "", "@final"}, {7, 1, -1, 4, "@final", ""}, {7, 0, -1, 7, "@sidea", "@sideb"},
        {4, 0, 0, 1, "", "4"},       {4, 0, 0, 4, "1", "@sideb"}, {10, 0, 0, 7, "4", "10"},
        {10, 1, 1, 4, "7", "1"},     {3, 0, 0, 3, "1", "@sideb"},
    };
    for (const Case& c : cases) {
        const TmRoundInfo info = page(c.maxRoundNo, c.side, c.mySide, c.startRoundNo);
        EXPECT_EQ(TournamentRoundController::leftKey(info), c.left)
            << c.maxRoundNo << " rounds, side " << c.side << ", mine " << c.mySide << ", from " << c.startRoundNo;
        EXPECT_EQ(TournamentRoundController::rightKey(info), c.right)
            << c.maxRoundNo << " rounds, side " << c.side << ", mine " << c.mySide << ", from " << c.startRoundNo;
    }
}

TEST_F(TournamentTest, APageFindsItsSlotsAndCountsTheFinalsVotes) {
    const auto slot = [](int roundNo, int slotNo, int pollCnt) {
        return Reply()
            .set("roundNo", roundNo)
            .set("slotNo", slotNo)
            .set("pollCnt", pollCnt)
            .set("teamId score", slotNo)
            .text("teamName badgeCode status", "");
    };
    // The page starts at the last round, which makes it the final. The 50 votes of the slot from
    // round 3 stay out of the total: 300 + 100 = 400.
    const TmRoundInfo final = page(4, 0, 0, 4, {slot(4, 1, 300), slot(4, 2, 100), slot(3, 1, 50)});
    EXPECT_TRUE(final.isFinalRound());
    EXPECT_EQ(final.getTotalPollCnt(), 400);
    EXPECT_EQ(final.getSlot(4, 2)->pollCnt, 100);
    EXPECT_EQ(final.getSlot(4, 3), nullptr);
    // The size of the round doubles with each round still to come: the last has 2 teams, and the
    // first of seven has 2 to the power of 7, or 128, as checked below.
    EXPECT_EQ(final.getRound(), 2);

    // This reply has no slots key at all, unlike those from the page helper, which carry at least
    // an empty list.
    const TmRoundInfo empty = TmRoundInfo(Reply()
                                              .set("tm", tm(7).str())
                                              .set("side mySide groupNo endRoundNo pollEnabled", 0)
                                              .set("startRoundNo resultCheckEnabled", 1));
    EXPECT_TRUE(empty.slots.empty());
    EXPECT_TRUE(empty.isFirstRound());
    EXPECT_EQ(empty.getRound(), 128);
}

TEST_F(TournamentTest, TheRewardTextIsReadInPairsOfLines) {
    using Lines = std::vector<std::pair<std::string, std::string>>;
    // Both a real line break and a backslash followed by n separate lines. The five lines make two
    // pairs, and the last one has no partner and is dropped.
    EXPECT_EQ(TournamentRewardInfoPopup::getRewardLines("우승\n1만 AP\n준우승\\n5천 AP\n4강"),
              (Lines{{"우승", "1만 AP"}, {"준우승", "5천 AP"}}));
    EXPECT_TRUE(TournamentRewardInfoPopup::getRewardLines("").empty());
}

}  // namespace
}  // namespace dugout
