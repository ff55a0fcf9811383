/*
 * Guards the waiting panels against words hidden by the busy indicator. The fixture loads the
 * layouts with their texture atlases and adds the indicator to the scene. The test turns the
 * indicator on once, then shows the panels one after another and compares, in world coordinates,
 * the box of each visible label with that of the spinner.
 */
#include <fmt/format.h>

#include "engine/node/LabelTTF.h"
#include "kiv/layer/Indicator.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

class WaitingPanelTest : public LayoutTest {
protected:
    WaitingPanelTest() {
        for (const char* layout : {"qorTitle", "qor"}) {
            ui()->loadSync(layout, fmt::format("ui_{}.xml", layout));
            for (const auto& atlas : ui()->getTextureAtlasesFromXML(layout)) {
                ui()->loadOptionalTextureAtlas(layout, atlas.nameSpace);
            }
        }
        ui()->setSceneName("qor");
        scene()->addChild(Indicator::node(), 1000, Indicator::kTag);
    }

    // Appends to `labels` without clearing it. A hidden node ends the descent, so a label under a
    // hidden parent is not collected.
    static void collectTexts(Node* node, std::vector<const LabelTTF*>& labels) {
        if (!node->isVisible()) return;
        if (const auto* label = dynamic_cast<const LabelTTF*>(node); label && !label->getString().empty()) {
            labels.push_back(label);
        }
        for (Node* child : node->getChildren()) collectTexts(child, labels);
    }
};

// A game may wait for the server on any of these, and then the busy indicator turns in the window's middle.
TEST_F(WaitingPanelTest, KeepsItsWordsOutOfTheBusyIndicatorsWay) {
    bus()->publish(MsgId::kBusyBegin);
    for (const char* name :
         {"liveLoading", "leagueGameLoading", "ladderGameLoading", "clanGameLoading", "challengeLoading"}) {
        NodeContext preview;
        preview.setIsUseTestSet(true);
        Node* view = ui()->getNode(std::string("qor.") + name, &preview);
        ASSERT_NE(view, nullptr) << name;
        KivScene::running()->setView(view);
        frames(3);
        const Node* spinner = Indicator::sharedIndicator()->getChildren().front();
        // A spinner that is not shown would make the overlap check below meaningless.
        ASSERT_TRUE(spinner->isShown());
        const Rect busy = spinner->worldBounds();

        std::vector<const LabelTTF*> labels;
        collectTexts(view, labels);
        // With no labels at all, the loop below would pass without comparing anything.
        EXPECT_FALSE(labels.empty()) << name;
        for (const LabelTTF* label : labels) {
            EXPECT_TRUE(label->worldBounds().intersection(busy).empty()) << name << ": " << label->getString();
        }
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

}  // namespace
}  // namespace dugout
