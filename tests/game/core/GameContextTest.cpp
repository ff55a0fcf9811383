/*
 * Exercises the job queue that GameContext provides, the replacing of its team, and the loading of
 * GameConstant. Screen supplies the jobs, and its log tells which of them ran; a job that returns
 * false holds up those behind it until popJob().
 */
#include "core/GameContext.h"
#include "model/Team.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using GameContextTest = ModelTest;

struct Screen : virtual Trackable {
    bool check() {
        log += 'c';
        return saved;
    }
    bool leave() {
        log += 'l';
        return true;
    }
    bool quit() {
        // Cancels this screen's jobs while one of them, this very call, is still running.
        queue->cancelJob(this);
        return true;
    }

    JobQueue* queue = GameContext::getInstance();
    bool saved = false;
    std::string log;
};

TEST_F(GameContextTest, AWaitingJobHoldsBackTheRestAndNoneIsQueuedTwice) {
    Screen screen;
    screen.queue->pushJob(&screen, &Screen::check, false);
    screen.queue->pushJob(&screen, &Screen::leave, true);
    // leave is already queued, so this push adds nothing and the log ends with a single l.
    screen.queue->pushJob(&screen, &Screen::leave, false);
    EXPECT_EQ(screen.log, "c");
    screen.queue->popJob(true);
    EXPECT_EQ(screen.log, "cl");
}

TEST_F(GameContextTest, JobsThatVanishDoNotTakeOthersWithThem) {
    Screen quitter, other;
    auto gone = std::make_unique<Screen>();
    other.queue->pushJob(gone.get(), &Screen::check, true);
    // check() returns false here, so its job would block the queue for good if it outlived its
    // screen.
    gone.reset();
    other.queue->pushJob(&quitter, &Screen::quit, false);
    other.queue->pushJob(&other, &Screen::leave, true);
    EXPECT_EQ(other.log, "l");
}

TEST_F(GameContextTest, ADelayedTeamWaitsItsTurn) {
    GameContext* game = GameContext::getInstance();
    const auto renamed = std::make_shared<Team>();
    const auto rewarded = std::make_shared<Team>();
    game->updateTeam(rewarded, true);
    MsgManager::getInstance()->publish(Msg::withPointer(MsgId::kTeamChanged, &renamed));
    EXPECT_EQ(game->getTeam(), renamed);
    // The first call brings in the team held back by updateTeam(); the second finds nothing
    // waiting and must leave that team in place.
    game->updateTeamDelay();
    game->updateTeamDelay();
    EXPECT_EQ(game->getTeam(), rewarded);
}

TEST_F(GameContextTest, ConstantsChangeAllOrNotAtAll) {
    // The value for tired is valid and the one for gradeChampion is not, so a partial load would
    // show as 1 instead of 60.
    EXPECT_THROW(GameConstant::init(constants().set("tired", 1).set("gradeChampion", "{}")), JSONError);
    EXPECT_EQ(GameConstant::tired, 60);

    GameConstant::init(constants().set("filterYears", "[2001,2001]"));
    EXPECT_EQ(GameConstant::filterYears, std::set{2001});
    EXPECT_EQ(GameConstant::filterTeamCodes.size(), 14u);
}

}  // namespace
}  // namespace dugout
