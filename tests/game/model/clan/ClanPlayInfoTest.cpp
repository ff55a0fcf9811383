/*
 * Checks how the state of a clan match is read from a reply and how the next team of each side is
 * derived from it. Small builders produce the clans, teams and games, and nested records are
 * embedded as their JSON text. The next team depends on two things together: the outcome of the
 * last game and which teams already have an opponent recorded.
 */
#include "model/Team.h"
#include "model/clan/ClanPlayInfo.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

Reply clan() {
    // Several keys in one string share the value. A value given to set goes in as raw JSON, which
    // makes "true" a boolean, while text writes strings.
    return Reply()
        .set("clanId teamCnt maxTeamCnt rank point winCnt drawCnt loseCnt", 1)
        .text("clanName stadiumName stadiumImgPath", "x")
        .set("recruitable", "true");
}

Reply simpleTeam(int teamId) {
    return Reply().set("teamId", teamId).text("teamName badgeCode", "t");
}

class ClanPlayInfoTest : public ModelTest {
protected:
    // A team that has played against `otherId`, unless that is 0.
    static Reply playTeam(int teamId, int otherId = 0) {
        Reply sp = fielder(teamId);
        // set changes the object it is called on, so these keys are laid over those of the fielder
        // and the result need not be assigned.
        sp.set("tiredness nativeOverall deckOverall overall upgradeCnt", 50)
            .set("disordered lvUp", "false")
            .text("state topDefPos", "");
        Reply team = Reply().set("team", simpleTeam(teamId).str()).set("sp", sp.str()).set("overall", 60);
        // Leaving the key out is what marks a team as not having played yet.
        if (otherId != 0) team.set("otherTeam", simpleTeam(otherId).str());
        return team;
    }
};

Reply game(int homeId, int awayId, int homeScore, int awayScore) {
    return Reply()
        .set("homeTeamId", homeId)
        .set("awayTeamId", awayId)
        .set("homeScore", homeScore)
        .set("awayScore", awayScore);
}

Reply playInfo() {
    return Reply().set("myClan otherClan", clan().str()).set("roundNo spNo", 1);
}

TEST_F(ClanPlayInfoTest, AReplyWithoutVersionIsTheFirstGeneration) {
    const ClanPlayInfo info(playInfo().list("myWaitTeams", {playTeam(1), playTeam(2)}));
    // A missing version reads as 1, and that generation delivers its teams under myWaitTeams
    // rather than myTeams.
    EXPECT_EQ(info.version, 1);
    EXPECT_EQ(info.myWaitTeams.size(), 2u);
    EXPECT_TRUE(info.myFinishedTeams.empty());
    EXPECT_EQ(info.team, nullptr);
}

TEST_F(ClanPlayInfoTest, TheNextTeamsFollowTheLastGame) {
    const auto info = [](const std::vector<Reply>& games) {
        return ClanPlayInfo(playInfo()
                                .set("version", 2)
                                .list("myTeams", {playTeam(1, 11), playTeam(2), playTeam(3)})
                                .list("otherTeams", {playTeam(11, 1), playTeam(12, 2), playTeam(13)})
                                .list("games", games));
    };
    // The second team won its game and plays on; after a draw too, and after a loss the first that has not played.
    const ClanPlayInfo won = info({game(1, 11, 2, 5), game(2, 12, 4, 1)});
    EXPECT_EQ(won.getNextMyTeamId(), 2);
    EXPECT_EQ(won.getNextOtherTeamId(), 13);
    EXPECT_TRUE(won.isLastGameTeam(*won.findMyTeam(2)));
    EXPECT_FALSE(won.isLastGameTeam(*won.findMyTeam(1)));
    EXPECT_EQ(info({game(2, 12, 3, 3)}).getNextMyTeamId(), 2);
    EXPECT_EQ(info({game(1, 11, 0, 1)}).getNextMyTeamId(), 2);
    // Without any game the first team that has not played is next. Team 1 already has an opponent,
    // so the answer is 2 again.
    EXPECT_EQ(info({}).getNextMyTeamId(), 2);
    // An unknown id yields the shared EMPTY team instead of a null pointer.
    EXPECT_EQ(won.findOtherTeam(99), ClanPlayTeam::EMPTY);
}

TEST_F(ClanPlayInfoTest, WithEveryOtherTeamPlayedThereIsNoNextOne) {
    const ClanPlayInfo info(
        playInfo().set("version", 2).set("finished", "true").list("otherTeams", {playTeam(11, 1), playTeam(12, 1)}));
    // An id of 0 means that there is none. The own side gets it too, as the reply lists no teams
    // for it.
    EXPECT_EQ(info.getNextOtherTeamId(), 0);
    EXPECT_EQ(info.getNextMyTeamId(), 0);
    EXPECT_TRUE(info.finished);
}

}  // namespace
}  // namespace dugout
