/*
 * Follows rewards from the server's reply to the popups that present them one by one, and checks
 * when the team's AP changes and when the caller is told. Popups advance by themselves or on a
 * press of back, so the tests wait for a text before they act on what it belongs to. The committed
 * teams have AP values that the rewards alone would not produce, which tells a commit from an
 * addition. Several popups report through a callback, counted in `calls`, and some through a
 * delegate that the test keeps alive until they are done.
 */
#include "model/Reward.h"
#include "model/YearSelectOption.h"
#include "model/live/CompleteAchv.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/CompleteAchvPopup.h"
#include "popup/PlayerGetPopup.h"
#include "popup/ReviewConfirm.h"
#include "popup/YearSelectPopup.h"
#include "popup/main/GiftBoxPopup.h"
#include "tests/game/main/MainTest.h"

namespace dugout {
namespace {

using testing::HasSubstr;
using testing::Not;

class RewardPopupsTest : public MainTest {
protected:
    // The player made from 7 has the id 7, which the delegate test relies on.
    static Reply playerGet(const std::string& type, int refundAp = 0) {
        return Reply().text("type", type).set("player", Replies::fielder(7).str()).set("refundAp", refundAp);
    }
    static std::shared_ptr<PlayerGet> refund(int ap) { return std::make_shared<PlayerGet>(playerGet("REFUND", ap)); }
};

// AP goes from 1000 to 1300 with the outer reward and to 1305 with the box inside it. Only when
// every popup is gone does the committed team with 7777 take over, and only then does the single
// callback come. The unknown player type and the boxes without a reward are passed over silently.
TEST_F(RewardPopupsTest, OnlyTheOutermostReceiptCommitsAndCallsBack) {
    const Reply inner = Reply().text("content", "속 상자").set("ap", 5);
    const Reply reward = Reply()
                             .set("ap", 300)
                             .set("badgeCodes", R"(["A"])")
                             .list("playerGets", {playerGet("BOGUS"), playerGet("NEW")})
                             .list("giftBoxes", {Reply().set("reward", "null"), Reply().set("reward", inner.str()),
                                                 Reply().set("reward", "null")});
    CommonRecvRewardPopup::create("LEAGUE", teamWith(7777), nullptr, std::make_shared<Reward>(reward), countCall());
    back();
    EXPECT_EQ(team().ap, 1300);
    waitForText("새 배지");
    waitForText("승리의 보상");
    back();  // There is no OK to stand in for yet.
    waitForText("새 선수 영입!");
    back();
    waitForText("속 상자");
    back();
    EXPECT_EQ(team().ap, 1305);
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(runUntil([] { return Popup::getPopupCnt() == 0; }));
    EXPECT_EQ(team().ap, 7777);
    EXPECT_EQ(calls, 1);
}

// The callbacks come during creation, with no frame in between, so a caller is never left waiting
// for a popup that does not appear. The unknown type must not pay out its 9 AP either: the team
// stays at 42.
TEST_F(RewardPopupsTest, NothingToShowStillCommitsAndCallsBack) {
    CommonRecvRewardPopup::create("GIFT", teamWith(42), nullptr, nullptr, countCall());
    PlayerGetPopup::create(PlayerGetAppear::SIMPLE, PlayerGetPopup::PlayerGets{}, countCall(),
                           PlayerGetUpdateMode::ADD);
    PlayerGetPopup::create(PlayerGetAppear::SIMPLE, std::make_shared<PlayerGet>(playerGet("BOGUS", 9)), countCall(),
                           PlayerGetUpdateMode::ADD);
    CompleteAchvPopup::create({}, countCall());
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(team().ap, 42);
    EXPECT_EQ(Popup::getPopupCnt(), 0);
}

TEST_F(RewardPopupsTest, RefundsReachTheTeamAsTheModeSays) {
    struct Case {
        PlayerGetUpdateMode mode;
        int before;
        std::vector<int> ap;  // On opening, and after the refunds of 300 and 500.
    };
    // ADD puts the refunds on top of the present AP. REVEAL takes the total as already included:
    // 1000 - 800 shows 200, then 500, then 1000. With only 100 the start is held at 0, and the
    // first refund of 300 goes no higher than 100. NONE leaves the AP alone.
    for (const Case& each : {Case{PlayerGetUpdateMode::ADD, 1000, {1000, 1300, 1800}},
                             Case{PlayerGetUpdateMode::REVEAL, 1000, {200, 500, 1000}},
                             Case{PlayerGetUpdateMode::REVEAL, 100, {0, 100, 100}},
                             Case{PlayerGetUpdateMode::NONE, 1000, {1000, 1000, 1000}}}) {
        team().ap = each.before;
        PlayerGetPopup::create(PlayerGetAppear::SPECIAL, {refund(300), refund(500)}, {}, each.mode);
        std::vector<int> ap{team().ap};
        // The first is left to end by itself, the second is dismissed.
        waitForText("+500 AP");
        ap.push_back(team().ap);
        back();
        ap.push_back(team().ap);
        EXPECT_EQ(ap, each.ap);
        EXPECT_EQ(Popup::getPopupCnt(), 0);
    }
}

TEST_F(RewardPopupsTest, AWishedPlayerStartsLockedAndTheDelegateHearsOfAChange) {
    struct : PlayerGetPopupDelegate {
        void playerLockChanged(int playerId, bool locked) override { changes.emplace_back(playerId, locked); }
        std::vector<std::pair<int, bool>> changes;
    } delegate;
    answerWith(R"({"time":1,"resultCode":"SUCCESS","data":{}})");
    // A wished player starts locked, so the tap below unlocks it and the delegate hears false.
    const auto wished = std::make_shared<PlayerGet>(playerGet("NEW").set("wish", "true"));
    PlayerGetPopup::create(PlayerGetAppear::SIMPLE, wished, countCall(), PlayerGetUpdateMode::NONE, &delegate);
    waitForText("관심 선수 영입!");
    tapText("잠가서 트레이드 · 방출 막기");
    back();
    // Closing the popup sends the change of lock; the callback waits for the server's answer.
    EXPECT_EQ(calls, 0);
    settle();
    EXPECT_THAT(delegate.changes, testing::ElementsAre(std::pair(7, false)));
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardPopupsTest, AchievementsComeInTurnWithTheirBadges) {
    const auto achievement = [](const std::string& title, bool badge) {
        return std::make_shared<CompleteAchv>(Reply()
                                                  .text("title descr badgeCode", title)
                                                  .set("lv maxLv ap", 1)
                                                  .set("recvBadge", badge ? "true" : "false"));
    };
    MsgRecorder closed({MsgId::kAchievementPopupClosed});
    CompleteAchvPopup::create({achievement("첫째", true), achievement("둘째", true)});
    // Each badge follows its own achievement; the message about closing is sent once, after the
    // last of them.
    for (const char* text : {"첫째", "새 배지", "둘째", "새 배지"}) waitForText(text);
    EXPECT_TRUE(closed.ids.empty());
    EXPECT_TRUE(runUntil([&] { return closed.ids.size() == 1; }));
    EXPECT_EQ(Popup::getPopupCnt(), 0);
}

TEST_F(RewardPopupsTest, TheYearChoiceKeepsThreeGroups) {
    struct : YearSelectPopupDelegate {
        void onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) override { sent = std::move(option); }
        std::shared_ptr<YearSelectOption> sent;
    } delegate;
    YearSelectPopup::create(&delegate);
    // All five groups start on, so the first two taps clear two and the third is refused. Then the
    // first group goes back on, which makes room to clear the one from 2000.
    for (const char* group : {"1990 ~ 1994년", "1995 ~ 1999년", "2000 ~ 2004년"}) tapText(group);
    // The refused box has snapped back, so that with one more group on it can be cleared.
    for (const char* group : {"1990 ~ 1994년", "2000 ~ 2004년", "확인"}) tapText(group);
    ASSERT_TRUE(delegate.sent);
    // A newly created option must agree with the one sent, which shows that the choice was stored
    // as well.
    for (const YearSelectOption& option : {*delegate.sent, YearSelectOption()}) {
        EXPECT_THAT((std::vector{option.year90, option.year95, option.year00, option.year05, option.year10}),
                    testing::ElementsAre(1, 0, 0, 1, 1));
    }
}

TEST_F(RewardPopupsTest, GiftsTellTwoLinesAndTheTimeLeft) {
    const auto gift = [](int64_t secondsLeft) {
        return std::make_shared<TeamGift>(Reply()
                                              .set("teamGiftId", 1)
                                              .text("imgPath", "null")
                                              .text("content", R"(하나\n둘\n셋)")
                                              .set("expireDate", std::to_string(kNow + secondsLeft * 1000)));
    };
    // 90,061 s are 1 day, 1 hour and 1 minute, of which the two largest units are shown. The
    // expired gift reads zero rather than a negative time, and still counts in the badge.
    GiftBoxPopup::create({gift(90'061), gift(3'660), gift(-5)});
    for (const char* text : {"하나", "둘", "1일 1시간", "1시간 1분", "0시간 0분"})
        EXPECT_THAT(shownText(), HasSubstr(text));
    EXPECT_THAT(shownText(), Not(HasSubstr("셋")));
    EXPECT_EQ(game()->getBadgeNumber("gift"), 3);
}

TEST_F(RewardPopupsTest, AReviewIsThankedForOnComingBack) {
    answerWith(R"({"time":1,"resultCode":"SUCCESS","data":{"reviewUrl":"https://example.com/review"}})");
    game()->setShowReviewPopup(true);
    game()->setReviewRewardCash(30);
    ReviewConfirm::create();
    EXPECT_FALSE(game()->isShowReviewPopup());
    // A refresh before the review page was opened must not bring the thanks; only the second one,
    // after the visit, does.
    bus()->publish(MsgId::kSessionRefreshed);
    tapText("리뷰 남기기");
    settle();
    EXPECT_THAT(shell.openedUrls, testing::ElementsAre("https://example.com/review"));
    bus()->publish(MsgId::kSessionRefreshed);
    EXPECT_THAT(shownText(), HasSubstr("30 캐시를 드렸습니다"));
}

}  // namespace
}  // namespace dugout
