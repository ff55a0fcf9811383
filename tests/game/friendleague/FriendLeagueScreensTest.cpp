#include "engine/node/LabelTTF.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

class FriendLeagueScreensTest : public LayoutTest {
protected:
    FriendLeagueScreensTest() {
        // The kit's pictures come with the title document.
        for (const std::string name : {"qorTitle", "qor"}) ui()->loadSync(name, "ui_" + name + ".xml");
        ui()->setSceneName("qor");
    }

    static void collectTexts(const Node* node, std::vector<std::string>& texts) {
        if (const auto* label = dynamic_cast<const LabelTTF*>(node)) texts.push_back(label->getString());
        for (const Ref<Node>& child : node->getChildren()) collectTexts(child.get(), texts);
    }
};

// Each game of the schedule is a row: its round, the opponent and the score or the mark of the game to come all sit
// inside the row's frame, each clear of the others.
TEST_F(FriendLeagueScreensTest, WhatAScheduleRowShowsStaysInsideItsFrame) {
    for (const char* slot :
         {"friendLeagueScheduleSlot_curr", "friendLeagueScheduleSlot_next", "friendLeagueScheduleSlot_prev"}) {
        SCOPED_TRACE(slot);
        NodeContext preview;
        preview.setIsUseTestSet(true);
        Node* row = ui()->getNode(std::string("qor.") + slot, &preview);
        ASSERT_NE(row, nullptr);
        add(row);
        frames(1);
        NodeList pieces;
        for (const Ref<Node>& piece : row->getChildren()) pieces.push_back(piece);
        ASSERT_GT(pieces.size(), 2U);
        const Rect frame = pieces.front()->worldBounds();
        for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
            const Rect box = (*piece)->worldBounds();
            EXPECT_TRUE(frame.contains(box.origin()) && frame.contains({box.maxX(), box.maxY()}))
                << "a piece at " << box.x << "," << box.y << " of " << box.width << "x" << box.height
                << " leaves the row at " << frame.x << " to " << frame.maxX();
            for (auto other = pieces.begin() + 1; other != piece; ++other) {
                EXPECT_TRUE((*other)->worldBounds().intersection(box).empty())
                    << "pieces at " << (*other)->worldBounds().x << " and " << box.x << " overlap";
            }
        }
        row->removeFromParent();
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

// The final ranking speaks of a prize only in a league that pays one.
TEST_F(FriendLeagueScreensTest, TheFinalRankingPromisesAPrizeOnlyWhenThereIsOne) {
    for (const bool prize : {true, false}) {
        SCOPED_TRACE(prize ? "with prizes" : "without prizes");
        NodeContext ctx;
        ctx.putStr("title", "주말 야구 모임");
        ctx.putBool("existPrize", prize);
        ctx.putStr("teamName1", "노을야구단");
        ctx.putStr("prize1", prize ? "6,000" : "0");
        const Node* view = ui()->getNode("qor.friendLeagueResult", &ctx);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> texts;
        collectTexts(view, texts);
        const bool speaksOfPrize = std::any_of(
            texts.begin(), texts.end(), [](const std::string& text) { return text.find("상금") != std::string::npos; });
        EXPECT_EQ(speaksOfPrize, prize);
    }
}

}  // namespace
}  // namespace dugout
