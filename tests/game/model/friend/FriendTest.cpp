/*
 * Covers the friend list as a data holder, the choice of the first friend screen, and the joining
 * of platform uids for a request. The list keeps its friends while the found teams and the
 * requests displace one another, so the order of the load calls in that test is part of what it
 * checks. The screen choice combines the list with the event flag in the global GameContext and
 * the view the caller asked for.
 */
#include "controller/friend/FriendListController.h"
#include "core/GameContext.h"
#include "model/friend/FriendList.h"
#include "tests/support/game/ModelTest.h"
#include "util/FriendUtils.h"

namespace dugout {
namespace {

using FriendTest = ModelTest;

Reply team(int teamId) {
    return Reply()
        .set("teamId", teamId)
        .text("teamName badgeCode lastLoginDate", "x")
        .set("grade overall", 1)
        .text("veskName", "null");
}

Reply friendOf(int teamId, int64_t champEndDate) {
    // The date is a 64-bit value, so it is turned into digits and written as a number. The
    // winStatus of null has to be read as an empty string.
    return Reply()
        .set("champEndDate", std::to_string(champEndDate))
        .set("myScore friendScore", 0)
        .text("winStatus", "null")
        .set("team", team(teamId).str());
}

Reply reward(bool available) {
    return Reply()
        .set("friendCnt", 1)
        .text("name imgPath", "x")
        .set("received", "false")
        .set("available", available ? "true" : "false");
}

TEST_F(FriendTest, TheListKeepsOneKindOfFoundTeamsOrRequests) {
    // Of the end dates 0, -5 and 1 only the last is above zero, which gives one champion below.
    // Comparing 1 with the current time would give none.
    FriendList list(Reply().list("friends", {friendOf(2, 0), friendOf(3, -5), friendOf(4, 1)}));
    EXPECT_TRUE(list.rewards.empty());
    EXPECT_FALSE(list.recommendEnabled);
    EXPECT_EQ(list.friends[0]->team->veskName, "");
    EXPECT_EQ(list.friends[0]->winStatus, "");
    // A title that has run out still counts until its line clears it.
    EXPECT_EQ(list.getChampCnt(), 1);

    list.loadSearchFriends(Reply().list("teams", {team(7), team(8)}).text("keyword", "불스"));
    EXPECT_EQ(list.teams.size(), 2U);
    EXPECT_EQ(list.keyword, "불스");
    // Loading requests must also clear the keyword, or the previous search would still be shown
    // beside them.
    list.loadRecvReqs(Reply().list("requests", {Reply().set("team", team(9).str()).text("date", "2026.12.29")}));
    EXPECT_TRUE(list.teams.empty());
    EXPECT_EQ(list.keyword, "");
    EXPECT_EQ(list.requests.size(), 1U);
    // Even an empty result counts as a load: it clears the requests that were there.
    list.loadRecommendFriends(Reply().list("teams", {}));
    EXPECT_TRUE(list.requests.empty());
    EXPECT_TRUE(list.teams.empty());
}

TEST_F(FriendTest, EnteringAfreshShowsTheInvitationsOnlyWhileTheyHaveSomethingToOffer) {
    GameContext* game = GameContext::getInstance();
    const auto friends = [](int count) {
        std::vector<Reply> list;
        // Ids start at 2, and an end date of 0 makes none of these friends a champion, so only
        // their number plays a part.
        for (int i = 0; i < count; ++i) list.push_back(friendOf(i + 2, 0));
        return list;
    };
    const int max = GameConstant::maxFriend;
    struct Case {
        bool eventVisible;
        std::vector<Reply> friends;
        std::vector<Reply> rewards;
        std::string view;
        const char* expected;
    };
    // A hidden event or an empty reward list rules the invitation out. Otherwise it appears while
    // there is room for friends, and with a full list only if a reward can be collected. A friend
    // with a title takes precedence and leads to the list. A named view beats the invitation, and
    // an unknown name ends at the list.
    const Case cases[] = {
        {false, friends(0), {reward(true)}, "", "friendList"},
        {true, friends(0), {reward(false)}, "", "friendInvite"},
        {true, friends(max), {reward(false)}, "", "friendList"},
        {true, friends(max), {reward(true)}, "", "friendInvite"},
        {true, {friendOf(2, 1)}, {reward(true)}, "", "friendList"},
        {true, friends(0), {}, "", "friendList"},
        {true, friends(0), {reward(true)}, "ADD", "friendAdd"},
        {true, friends(0), {reward(true)}, "SEND_REQ", "sendFriendReqList"},
        {true, friends(0), {reward(true)}, "RECV_REQ", "recvFriendReqList"},
        {true, friends(0), {reward(true)}, "LIST", "friendList"},
        {true, friends(0), {reward(true)}, "ELSEWHERE", "friendList"},
    };
    for (const Case& c : cases) {
        game->setEventVisible(c.eventVisible);
        const FriendList list(Reply().list("friends", c.friends).list("rewards", c.rewards));
        EXPECT_EQ(FriendListController::chooseView(list, c.view), c.expected)
            << c.view << " with " << c.friends.size() << " friends";
    }
    // The GameContext outlives this test, so the flag is left on rather than at the value of the
    // last row.
    game->setEventVisible(true);
}

TEST_F(FriendTest, PlatformFriendsAreAskedForByTheirUidsEachWithAComma) {
    // The last uid gets its comma as well. No friends and no key at all both give an empty string,
    // without a lone comma.
    EXPECT_EQ(FriendUtils::joinPlatformUids(
                  Reply().list("friend_list", {Reply().text("uid", "A1"), Reply().text("uid", "A7")})),
              "A1,A7,");
    EXPECT_EQ(FriendUtils::joinPlatformUids(Reply().list("friend_list", {})), "");
    EXPECT_EQ(FriendUtils::joinPlatformUids(Reply()), "");
}

}  // namespace
}  // namespace dugout
