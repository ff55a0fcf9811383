#include "kiv/controller/KivController.h"
#include "model/LadderMatchInfo.h"
#include "tests/game/main/MainTest.h"

namespace dugout {
namespace {

using KeyPlayerChoiceTest = MainTest;

// The ladder's and the friend league's choice alike: the time to choose runs from the first frame that shows it, so
// that what comes before, as the starters' face-off or a slow first drawing of the choice, takes none of it.
TEST_F(KeyPlayerChoiceTest, TheCountdownStartsWhenTheChoiceShows) {
    for (const char* view : {"ladderKeyPlayer", "friendLeagueKeyPlayer"}) {
        SCOPED_TRACE(view);
        const Reply team = Reply().set("teamId", 1).text("teamName", "노을야구단").text("badgeCode", "KIA");
        NodeContext ctx;
        ctx.putSmartPtr("info",
                        std::make_shared<LadderMatchInfo>(Reply()
                                                              .set("homeTeam awayTeam", team.str())
                                                              .set("homeRoster awayRoster", Replies::roster().str())
                                                              .set("spNo", 1)
                                                              .set("keyPlayers", "[]")
                                                              .set("tacticTimeout", 20)));
        KivController::showView(view, &ctx);
        // Built, then 13 seconds before the first frame that shows it.
        game()->addTime(13'000);
        frames(2);
        EXPECT_EQ(labelText(20303), "20");
        game()->addTime(5'500);
        frames(1);
        EXPECT_EQ(labelText(20303), "14");
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

}  // namespace
}  // namespace dugout
