/*
 * Checks the panel on which a player's training points are spent. The panel works directly on the
 * shared player, so each test compares that object before and after. Points count at once but are
 * provisional: leaving the panel takes them back unless commit() was called after saving. The
 * handlers just count calls, which shows whether a button led to OK or to cancel.
 */
#include "engine/input/MenuItem.h"
#include "kiv/util/NodeUtils.h"
#include "node/training/TrainingPanel.h"
#include "tests/game/node/CardTest.h"

namespace dugout {
namespace {

// Tags by which the helpers find nodes in the panel: the points left, the list of stat slots, and
// the number within one slot.
constexpr int kRemainBonusStatTag = 20155;
constexpr int kTrStatSlotListTag = 20153;
constexpr int kStatLabelTag = 20165;

class TrainingPanelTest : public CardTest {
protected:
    TrainingPanelTest() {
        // Level 5 with one point already in power leaves three to spend, the number the first test
        // starts from.
        shared->lv = 5;
        shared->training.power = 1;
    }

    TrainingPanel* open() {
        // Both handlers are tied to owner and only raise a counter of this fixture.
        TrainingPanel::Handlers handlers{.ok = {&owner, [this] { ++oks; }}, .cancel = {&owner, [this] { ++cancels; }}};
        return static_cast<TrainingPanel*>(add(TrainingPanel::create(shared, scene(), handlers)));
    }

    static std::vector<TrStatSlot*> slotsOf(Node* panel) {
        std::vector<TrStatSlot*> slots;
        for (Node* child : NodeUtils::findNodeByTag(panel, kTrStatSlotListTag)->getChildren()) {
            // A child of another kind would come back as null here, so the list is expected to
            // hold stat slots alone.
            slots.push_back(dynamic_cast<TrStatSlot*>(child));
        }
        return slots;
    }

    // The button with this caption.
    static MenuItem* button(Node* root, const std::string& caption) {
        for (MenuItem* item : shown<MenuItem>(root)) {
            if (std::ranges::count(texts(item), caption) > 0) return item;
        }
        // Throwing names the missing caption in the failure; a null result would crash at the call
        // that follows.
        throw std::logic_error("no button " + caption);
    }

    static std::string textOf(Node* root, int tag) {
        return dynamic_cast<LabelProtocol*>(NodeUtils::findNodeByTag(root, tag))->getString();
    }

    // The roster's object: what the panel changes is seen by every screen.
    std::shared_ptr<TeamPlayer> shared = std::make_shared<TeamPlayer>(Replies::fielder(1));
    Trackable owner;
    int oks = 0;
    int cancels = 0;
};

TEST_F(TrainingPanelTest, PointsAreSpentOneAtATimeUntilNoneAreLeft) {
    TrainingPanel* panel = open();
    const std::vector<TrStatSlot*> slots = slotsOf(panel);
    ASSERT_EQ(slots.size(), 5u);
    TrStatSlot* contact = slots[0];
    EXPECT_EQ(contact->getStat(), 70);
    EXPECT_EQ(textOf(panel, kRemainBonusStatTag), "3");
    // Four clicks against three points: the last one must change nothing, so the stat stops at 73
    // and the rest at 0.
    for (int i = 0; i < 4; ++i) contact->onUpBtnClick();
    EXPECT_EQ(contact->getStat(), 73);
    EXPECT_EQ(textOf(contact, kStatLabelTag), "73");
    EXPECT_EQ(textOf(panel, kRemainBonusStatTag), "0");
    EXPECT_EQ(shared->getRemainBonusStat(), 0);
    // Counts what was added on this panel. The power point from before is not among the additions,
    // though its slot still reports it.
    EXPECT_EQ(panel->getAdditions(), (Stats{.contact = 3}));
    EXPECT_EQ(slots[1]->getTrStat(), 1);
}

TEST_F(TrainingPanelTest, UnsavedPointsAreTakenBackOnEveryWayOut) {
    // A copy, because the panel changes the shared object itself.
    const Stats before = shared->training;
    // Cancel, OK with nothing added, and leaving the screen by any other way.
    const std::function<void(TrainingPanel*)> exits[] = {
        [](TrainingPanel* panel) { button(panel, "취소")->activate(); },
        [](TrainingPanel* panel) { panel->removeFromParent(); },
    };
    for (const auto& exit : exits) {
        TrainingPanel* panel = open();
        slotsOf(panel)[2]->onUpBtnClick();
        // Makes sure the point really reached the player, or the comparison after the exit would
        // hold trivially.
        EXPECT_NE(shared->training, before);
        exit(panel);
        EXPECT_EQ(shared->training, before);
        // Opened again, it starts from what the server holds, not from the points of the last time.
        TrainingPanel* again = open();
        EXPECT_EQ(again->getAdditions(), Stats{});
        again->removeFromParent();
    }
    // Two ways out were taken but one cancel was heard: removing the panel takes the points back
    // without calling a handler.
    EXPECT_EQ(cancels, 1);

    TrainingPanel* empty = open();
    // Saving with nothing added is reported as a cancel, so no request for an empty change
    // follows.
    button(empty, "저장")->activate();
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(cancels, 2);

    TrainingPanel* kept = open();
    slotsOf(kept)[3]->onUpBtnClick();
    button(kept, "저장")->activate();
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(kept->statsSaved());
    // Makes the added point final. After it statsSaved() is false again, and removing the panel
    // leaves speed at 1.
    kept->commit();
    EXPECT_FALSE(kept->statsSaved());
    kept->removeFromParent();
    EXPECT_EQ(shared->training.speed, 1);
}

TEST_F(TrainingPanelTest, ResetNeedsTrainingAndUpgradeNeedsRoomForIt) {
    struct Case {
        const char* what;
        std::function<void(TeamPlayer&)> make;
        bool reset, upgrade;
    };
    // A reset needs at least one trained point. An upgrade is refused at the highest upgrade
    // count, and for a season card that already has its buff.
    const Case cases[] = {
        {"trained", [](TeamPlayer&) {}, true, true},
        {"untrained", [](TeamPlayer& player) { player.training = {}; }, false, true},
        {"fully upgraded", [](TeamPlayer& player) { player.upgradeCnt = GameConstant::maxUpgradeCnt; }, true, false},
        {"season card with its buff",
         [](TeamPlayer& player) {
             player.playerType = PlayerType::SEASON;
             player.seasonBufStat = 3;
         },
         true, false},
    };
    for (const Case& test : cases) {
        // A fresh player for each case, since make() changes it and the changes would otherwise
        // add up.
        shared = std::make_shared<TeamPlayer>(Replies::fielder(1));
        shared->lv = 5;
        shared->training.power = 1;
        test.make(*shared);
        TrainingPanel* panel = open();
        EXPECT_EQ(button(panel, "초기화")->isEnabled(), test.reset) << test.what;
        EXPECT_EQ(button(panel, "강화")->isEnabled(), test.upgrade) << test.what;
        panel->removeFromParent();
    }
}

TEST_F(TrainingPanelTest, BarsRunFromThirtyToTheHighestRating) {
    // Fixes the upper end of the bar, which makes the ratio (80 - 30) / (130 - 30) = 0.5.
    GameConstant::maxStat = 130;
    EXPECT_FLOAT_EQ(TrStatSlot::getStatWidthRatio(80), 0.5F);
    EXPECT_FLOAT_EQ(TrStatSlot::getStatWidthRatio(30), 0.0F);
}

}  // namespace
}  // namespace dugout
