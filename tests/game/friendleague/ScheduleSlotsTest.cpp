#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using ScheduleSlotsTest = LayoutTest;

// Each game of the schedule is a row: its round, the opponent and the score or the mark of the game to come all sit
// inside the row's frame, each clear of the others.
TEST_F(ScheduleSlotsTest, WhatARowShowsStaysInsideItsFrame) {
    // The kit's pictures come with the title document.
    for (const std::string name : {"qorTitle", "qor"}) ui()->loadSync(name, "ui_" + name + ".xml");
    ui()->setSceneName("qor");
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

}  // namespace
}  // namespace dugout
