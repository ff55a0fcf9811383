#include <fmt/format.h>

#include "engine/input/MenuItem.h"
#include "engine/node/LabelTTF.h"
#include "engine/node/Sprite.h"
#include "kiv/node/ExtMenuItem.h"
#include "kiv/layer/Indicator.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

// Where things stand on a screen, built from its test set in a 960x640 window.
class ScreenGeometryTest : public LayoutTest {
protected:
    ScreenGeometryTest() {
        for (const char* layout : {"qorTitle", "qor"}) {
            ui()->loadSync(layout, fmt::format("ui_{}.xml", layout));
            for (const auto& atlas : ui()->getTextureAtlasesFromXML(layout)) {
                ui()->loadOptionalTextureAtlas(layout, atlas.nameSpace);
            }
        }
        ui()->setSceneName("qor");
        scene()->addChild(Indicator::node(), 1000, Indicator::kTag);
    }

    static Node* buildFromTestSet(const std::string& name) {
        NodeContext preview;
        preview.setIsUseTestSet(true);
        return ui()->getNode("qor." + name, &preview);
    }

    template <class T>
    static void collect(const Node* node, std::vector<const T*>& found) {
        if (!node->isVisible()) return;
        if (const auto* each = dynamic_cast<const T*>(node)) found.push_back(each);
        for (const Ref<Node>& child : node->getChildren()) collect(child, found);
    }
};

// A game may wait for the server on any of these, and then the busy indicator turns in the window's middle.
TEST_F(ScreenGeometryTest, WaitingPanelsKeepTheirWordsOutOfTheBusyIndicatorsWay) {
    bus()->publish(MsgId::kBusyBegin);
    for (const char* name :
         {"liveLoading", "leagueGameLoading", "ladderGameLoading", "clanGameLoading", "challengeLoading"}) {
        Node* view = buildFromTestSet(name);
        ASSERT_NE(view, nullptr) << name;
        KivScene::running()->setView(view);
        frames(3);
        const Node* spinner = Indicator::sharedIndicator()->getChildren().front();
        ASSERT_TRUE(spinner->isShown());
        const Rect busy = spinner->worldBounds();

        std::vector<const LabelTTF*> labels;
        collect(view, labels);
        EXPECT_FALSE(labels.empty()) << name;
        for (const LabelTTF* label : labels) {
            if (label->getString().empty()) continue;
            EXPECT_TRUE(label->worldBounds().intersection(busy).empty()) << name << ": " << label->getString();
        }
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

// A button in a row keeps a margin from the row's ends.
TEST_F(ScreenGeometryTest, TheFriendRewardsButtonStandsInsideItsRow) {
    Node* row = buildFromTestSet("friendInvite_rewardSlot");
    ASSERT_NE(row, nullptr);
    KivScene::running()->setView(row);
    frames(1);
    std::vector<const MenuItem*> buttons;
    collect(row, buttons);
    ASSERT_FALSE(buttons.empty());
    const Rect bounds = row->worldBounds();
    for (const MenuItem* button : buttons) {
        const Rect box = button->worldBounds();
        EXPECT_GE(box.x, bounds.x + 8);
        EXPECT_LE(box.x + box.width, bounds.x + bounds.width - 8);
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

// The ring of the chosen rating is filled, and that of no other.
TEST_F(ScreenGeometryTest, OnlyTheChosenRatingHasAFilledRing) {
    Node* panel = buildFromTestSet("training_rightPanel");
    ASSERT_NE(panel, nullptr);
    KivScene::running()->setView(panel);
    std::vector<const ExtRadioButton*> ratings;
    collect(panel, ratings);
    ASSERT_EQ(ratings.size(), 5u);
    const_cast<ExtRadioButton*>(ratings[1])->setSelected(true);
    frames(1);
    for (size_t i = 0; i < ratings.size(); ++i) {
        std::vector<const Sprite*> sprites;
        collect(ratings[i], sprites);
        // A dot is a small picture that lies inside the small picture of the ring.
        bool filled = false;
        for (const Sprite* dot : sprites) {
            for (const Sprite* ring : sprites) {
                const Rect inner = dot->worldBounds();
                const Rect outer = ring->worldBounds();
                filled |= dot != ring && outer.width < 44 && inner.width < outer.width &&
                          outer.intersection(inner).size() == inner.size();
            }
        }
        EXPECT_EQ(filled, i == 1) << "rating " << i;
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

}  // namespace
}  // namespace dugout
