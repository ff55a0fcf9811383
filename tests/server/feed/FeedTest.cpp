#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

const std::string kLadder = "/ladders/@current";

class FeedTest : public ServerTest {
protected:
    // A ladder game, watched to its end: each brings a message.
    void playLadderGame() {
        post(kLadder + "/play", {{"playForce", true}});
        advance(5 * kSecond);
        get(kLadder + "/result");
        post(kLadder + "/tactics/1");
        advance(5 * kSecond);
        get(kLadder + "/result");
        // Time enough for the tickets to come back.
        advance(kHour);
    }

    Json feedOfKind(const Json& feeds, const std::string& type) {
        for (const Json& feed : feeds.items()) {
            if (const Json* data = feed.find("data"); data && (*data)["type"].asString() == type) return feed;
        }
        return nullptr;
    }
};

TEST_F(FeedTest, GamesBringMessagesWhoseAnswersTakeEffect) {
    EXPECT_TRUE(get("/feeds").items().empty());
    post(kLadder + "/A1/join");
    for (int game = 0; game < 4; ++game) playLadderGame();
    const Json feeds = get("/feeds");
    ASSERT_EQ(feeds.items().size(), 4U);
    EXPECT_EQ(feeds[0]["feedNo"].asInt(), 4);
    EXPECT_EQ(get(kLadder)["feedCnt"].asInt(), 0);

    const int ap = team().ap;
    const Json question = feedOfKind(feeds, "SELECT");
    const std::string no = std::to_string(question["feedNo"].asInt());
    const Json answered = post("/feeds/" + no + "/reply/1");
    EXPECT_EQ(team().ap, ap + 100);
    EXPECT_TRUE(feedOfKind(answered["feeds"], "SELECT").isNull());
    const Reply again = send(POST, "/feeds/" + no + "/reply/2");
    EXPECT_EQ(again.code, "ALREADY_REPLY");
    EXPECT_EQ(again.params["feeds"].items().size(), 4U);

    const Json prize = feedOfKind(feeds, "BUTTON");
    const Json collected = post("/feeds/" + std::to_string(prize["feedNo"].asInt()) + "/reply/1");
    EXPECT_EQ(collected["result"]["type"].asString(), "REWARD");
    EXPECT_EQ(team().ap, ap + 100 + collected["result"]["reward"]["ap"].asInt());

    const Json agents = feedOfKind(feeds, "FA");
    ASSERT_EQ(agents["data"]["players"].items().size(), 3U);
    const int price = agents["data"]["players"][1]["ap"].asInt();
    const std::string agentsNo = std::to_string(agents["feedNo"].asInt());
    const int before = team().ap;
    const Json signed_ = post("/feeds/" + agentsNo + "/reply/2");
    EXPECT_EQ(team().ap, before - price);
    EXPECT_FALSE(signed_["result"].isNull());
    const Json offer = feedOfKind(signed_["feeds"], "FA");
    EXPECT_TRUE(offer["data"]["players"][1]["scouted"].asBool());
    EXPECT_EQ(send(POST, "/feeds/" + agentsNo + "/reply/2").code, "ALREADY_REPLY");

    EXPECT_EQ(feedOfKind(feeds, "LINK")["data"]["linkLoc"].asString(), "SHOP_TEAM");
}

}  // namespace
}  // namespace server
