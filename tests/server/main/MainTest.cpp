/*
 * Drives the gift, attendance and review requests as a newly registered guest and checks what the
 * team gains. The fixture's me decides who is asking and its now decides the time, so tests change
 * these to act as a stranger or to let time pass. post gives the content of a reply, while send is
 * used where a refusal code is expected.
 */
#include "server/rules/Gifts.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

using MainTest = ServerTest;

std::string pathOf(const Json& gift) {
    return "/gifts/" + gift["teamGiftId"].dump();
}

TEST_F(MainTest, TheWelcomeGiftsHoldMoneyABadgePlayersAndANestedBox) {
    const int ap = team().ap;
    EXPECT_EQ(get("/main")["giftBadgeNum"], Json(3));
    const Json reply = post("/gifts/@all");
    const Json& reward = reply["reward"];
    EXPECT_EQ(reward["badgeCodes"][0], Json("ROOKIE"));
    EXPECT_EQ(reward["playerGets"].items().size(), 1u);
    EXPECT_EQ(reward["giftBoxes"][0]["reward"]["giftBoxes"][0]["reward"]["playerGets"][0]["player"]["playerType"],
              Json("S"));
    EXPECT_EQ(reply["team"]["ap"], Json(ap + reward["ap"].asInt()));
    EXPECT_TRUE(reply["gifts"].items().empty());
    EXPECT_EQ(itemCount(team(), "ENERGY_5"), 2);
    // With no gifts left the request still succeeds, with a null reward.
    EXPECT_TRUE(post("/gifts/@all")["reward"].isNull());
}

TEST_F(MainTest, AGiftIsReceivedOnceByItsOwnerBeforeItExpires) {
    const Json gifts = get("/gifts");
    EXPECT_EQ(post(pathOf(gifts[0]))["gifts"].items().size(), 2u);
    EXPECT_EQ(send(POST, pathOf(gifts[0])).code, "ALREADY_RECV_REWARD");

    const User owner = std::exchange(me, registerGuest());
    EXPECT_EQ(send(POST, pathOf(gifts[1])).code, "CANNOT_RECV_REWARD");
    // The owner is put back first, so that the next refusal can come only from the time. A gift is
    // already lost at the very moment of its expireDate.
    me = owner;
    now = gifts[1]["expireDate"].asInt64();
    EXPECT_EQ(send(POST, pathOf(gifts[1])).code, "CANNOT_RECV_REWARD");
    EXPECT_TRUE(get("/gifts").items().empty());
}

TEST_F(MainTest, PlayersWaitInTheBoxWhileTheRosterIsFull) {
    withTeam([](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        // This brings the limit down to the present number of players: 25 players under a limit of
        // 28 would give -3.
        roster.extraPlaces = static_cast<int>(roster.players.size()) - rosterLimit(world, team);
    });
    // The gift that needs no roster place is taken and two stay. The second call can take nothing,
    // and only then is it refused.
    EXPECT_EQ(post("/gifts/@all")["gifts"].items().size(), 2u);
    EXPECT_EQ(send(POST, "/gifts/@all").code, "EXCEED_ROSTER_LIMIT");
}

TEST_F(MainTest, AttendanceIsRewardedOnceADay) {
    const auto isAvailable = [&] {
        return post("/auth/@guest", {{"guestUid", me.guestUid}, {"did", me.did}})["attendanceAvailable"].asBool();
    };
    EXPECT_TRUE(isAvailable());
    for (int day = 14; day <= 20; ++day, advance(kDay)) {
        const Json result = post("/teams/@me/attendanceReward")["result"];
        EXPECT_EQ(result["day"], Json(day));
        EXPECT_EQ(result["rewardImgPaths"].items().size(), 31u);
        // The list starts with day 1, so day 14 is found at index 13.
        EXPECT_EQ(result["rewardImgPaths"][day - 1]["second"], result["todayRewardImgPath"]);
        EXPECT_EQ(post("/teams/@me/attendanceReward").find("result"), nullptr);
        if (day == 14) {
            EXPECT_FALSE(isAvailable());
        }
    }
}

TEST_F(MainTest, AReviewPaysOnce) {
    const int cash = team().cash;
    post("/review");
    post("/review");
    EXPECT_EQ(team().cash, cash + 30);
}

}  // namespace
}  // namespace server
