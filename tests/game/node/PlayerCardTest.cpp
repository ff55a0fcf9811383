/*
 * Checks what player cards show in each mode and how they turn over. The tests change the
 * fixture's player, create a card from it and read the visible texts and frames back. The turning
 * tests let time pass in steps and record the flip messages, so they cover both the picture and
 * the order of events. Most ratings start from the player's 70, to which a mode may add the deck
 * buff and the feeling.
 */
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "node/BigPlayerCard.h"
#include "node/FlipCard.h"
#include "node/LargePlayerCard.h"
#include "node/SmallPlayerCard.h"
#include "tests/game/node/CardTest.h"

namespace dugout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

using PlayerCardTest = CardTest;

TEST_F(PlayerCardTest, TheModeDecidesWhatALargeCardShows) {
    // Type and upgrade count together bring the shine: the same player as NORMAL has none, as the
    // check after the loop shows.
    player.playerType = PlayerType::SPECIAL;
    player.upgradeCnt = GameConstant::maxUpgradeCnt;
    player.deckBufStat = 3;
    player.feeling = "G2";
    player.newlyAcquired = true;

    // The rating tells which bonuses a mode counts: 70 is the player's own, 73 adds the deck buff
    // of 3, and 77 adds 4 more for the feeling G2. An unknown mode behaves like NATIVE. "shine" is
    // no text on the card but this test's mark for the card/large_full.png frame.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"NATIVE", {"70", "+5"}},
        {"NATIVE_OVERALL", {"70"}},
        {"DECK", {"73", "+5", "shine"}},
        {"ALL", {"77", "+5", "N"}},
        {"ALL_FUE", {"77", "+5", "N", "shine"}},
        {"LIVE", {"77", "+5"}},
        {"NONE", {}},
        {"anything", {"70", "+5"}},
    };
    // Taken by value, because the position and name are added to the expected texts below. They
    // belong on the card in every mode, even NONE.
    for (auto [mode, expected] : cases) {
        Node* card = LargePlayerCard::create(&player, mode);
        std::vector<std::string> seen = texts(card);
        if (showsFrame(card, "card/large_full.png")) seen.emplace_back("shine");
        expected.insert(expected.end(), {"1B", "`09 남궁하늘"});
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(expected)) << mode;
    }

    player.playerType = PlayerType::NORMAL;
    EXPECT_FALSE(showsFrame(LargePlayerCard::create(&player, "DECK"), "card/large_full.png"));
    // A layout that names a player missing from the context builds no card at all.
    EXPECT_EQ(build(R"(<largePlayerCard player="$nobody"/>)"), nullptr);
}

TEST_F(PlayerCardTest, ASmallCardShowsAFieldersPlaceButAPitchersRole) {
    player.playerType = PlayerType::SEASON;
    player.seasonCode = "S";
    const TeamPlayer closer(Replies::pitcher(2, "CP"));
    // The season code takes one place of the shortened name: three syllables follow "`09S", where
    // four follow "`09".
    EXPECT_THAT(texts(SmallPlayerCard::create(&player, "ALL", "DH", false)), ElementsAre("70", "DH", "`09S 남궁하"));
    // The place "DH" is passed for the pitcher too, but his own role wins. In LIVE mode neither is
    // shown.
    EXPECT_THAT(texts(SmallPlayerCard::create(&closer, "ALL", "DH", false)), Contains("CP"));
    EXPECT_THAT(texts(SmallPlayerCard::create(&closer, "LIVE", "DH", false)), ElementsAre("70", "`09 남궁하늘"));
}

TEST_F(PlayerCardTest, ASmallCardInANativeModeShowsThePlayersOwnRating) {
    player.feeling = "G2";
    player.deckBufStat = 3;
    // First proves that the bonuses are there to be counted, 70 + 3 + 4 = 77; otherwise the 70
    // expected below would prove nothing.
    EXPECT_THAT(texts(SmallPlayerCard::create(&player, "ALL", nullptr, false)), Contains("77"));
    for (const char* mode : {"NATIVE", "NATIVE_OVERALL"}) {
        EXPECT_THAT(texts(SmallPlayerCard::create(&player, mode, nullptr, false)), ElementsAre("70", "`09 남궁하늘"))
            << mode;
    }
}

TEST_F(PlayerCardTest, LazyCardsAreFilledOneInViewAndOneOutOfViewAFrame) {
    Node* list = add(Node::create());
    list->setContentSize({200, 250});
    // Cards sit 100 apart in a list 250 high, so those at 0, 100 and 200 are at least partly in
    // view and the other three are not.
    Node* content = Node::create();
    list->addChild(content);
    for (int i = 0; i < 6; ++i) {
        Node* card = SmallPlayerCard::create(&player, "ALL", nullptr, true);
        card->setPositionY(100.f * static_cast<float>(i));
        content->addChild(card);
    }
    // Lets one frame pass, with the game context's update as well as the scene's, and maps each
    // card to x if it shows any text, else to a dot.
    const auto filledAfterAFrame = [&] {
        GameContext::getInstance()->update();
        frame();
        std::string filled;
        for (Node* card : content->getChildren()) filled += texts(card).empty() ? '.' : 'x';
        return filled;
    };
    // Each frame takes the next card of both groups: first 0 and 3, then 1 and 4. Cards out of
    // view thus get filled without waiting until the visible ones are done.
    EXPECT_EQ(filledAfterAFrame(), "x..x..");
    EXPECT_EQ(filledAfterAFrame(), "xx.xx.");
}

TEST_F(PlayerCardTest, ThePopupsCardTurnsOnceForADoubleTap) {
    player.contactL = 61;
    player.deckBufStat = 3;
    // The popup's layout takes its player and mode from the context, so both must be set before it
    // opens.
    ctx.putPtr("player", &player);
    ctx.putStr("cardMode", "DECK");
    UIAlertPopup::popup("bigPlayerCardPopup", &ctx);
    seconds(0.5f);
    BigPlayerCard* card = shown<BigPlayerCard>(scene()).at(0);
    // Remembered to prove that the card lies in the same place after its turn.
    const Rect place = card->worldBounds();
    EXPECT_THAT(texts(card), IsSupersetOf({"73", "남궁하늘별"}));

    const MsgRecorder heard({MsgId::kCardFlipStarted, MsgId::kCardFlipFinished});
    tapOn(card);
    // Comes while the card is still turning and must be ignored; a second start message would mean
    // that the tap began another turn.
    tapOn(card);
    EXPECT_THAT(heard.ids, ElementsAre(MsgId::kCardFlipStarted));
    seconds(0.5f);
    EXPECT_THAT(heard.ids, ElementsAre(MsgId::kCardFlipStarted, MsgId::kCardFlipFinished));
    // The back shows the left-hand contact with the deck buff added, 61 + 3 = 64, and the buff
    // beside it.
    EXPECT_THAT(texts(card), IsSupersetOf({"64", "(+3)", "1루수"}));
    EXPECT_EQ(card->worldBounds(), place);

    tapOn(card);
    seconds(0.5f);
    EXPECT_THAT(texts(card), Not(Contains("64")));
}

TEST_F(PlayerCardTest, AFixedBigCardNeverTurns) {
    const MsgRecorder heard({MsgId::kCardFlipStarted, MsgId::kCardFlipFinished});
    // The last argument fixes the card. A call to flip() then neither turns it nor sends a
    // message, so listeners do not wait for an end that would not come.
    auto* card = add(BigPlayerCard::create(&player, "ALL", 0, false, true));
    card->flip();
    seconds(0.5f);
    EXPECT_TRUE(card->isFrontShown());
    EXPECT_THAT(heard.ids, IsEmpty());
}

TEST_F(PlayerCardTest, AFlipCardRevealsItsBackHalfwayThrough) {
    FlipCard* card = add(FlipCard::card("image/model.png"));
    Node* back = Node::create();
    card->setBack(back);
    card->flip();
    seconds(0.2f);
    // Asked again in mid-turn, the card carries on with the turn under way. Had it started afresh,
    // the back would still be hidden 0.2 seconds later, just as it is now.
    card->flip();
    EXPECT_FALSE(back->isVisible());
    seconds(0.2f);
    EXPECT_TRUE(back->isVisible() && card->isRotating());
    // The back is a bare node without sprites, so an empty result means that the front image is
    // hidden.
    EXPECT_THAT(shown<Sprite>(card), IsEmpty());
    seconds(0.3f);
    EXPECT_FALSE(card->isRotating());
    // The turn ends at an angle of 0, so the back is not left mirrored or tilted.
    EXPECT_FLOAT_EQ(card->getOrbit(), 0);
}

}  // namespace
}  // namespace dugout
