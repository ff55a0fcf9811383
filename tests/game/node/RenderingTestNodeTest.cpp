/*
 * Draws the node for real and reads pixels back, comparing the brightest spot near the bottom with
 * the brightest near the top.
 */
#include "AppContext.h"
#include "kiv/ui/UIManager.h"
#include "node/debug/RenderingTest.h"
#include "tests/support/engine/PixelTest.h"

namespace dugout {
namespace {

// The rows show as strongly as the gradient in the alpha lets them: hardly at the top, fully at the bottom.
class RenderingTestNodeTest : public PixelTest {};

TEST_F(RenderingTestNodeTest, RowsShowThroughTheAlphaOfTheGradient) {
    // The resource type comes first, because the directory name is asked for on the next line, and
    // the layout loads after both.
    AppContext::sharedContext()->setResType(ResType::Full);
    FileUtils::setResourceDirectory(AppContext::sharedContext()->getResDirName());
    UIManager::sharedManager()->loadSync("qorTitle", "ui_qorTitle.xml");
    RenderingTestNode* node = add(RenderingTestNode::create());
    ASSERT_NE(node, nullptr);
    shoot();

    const auto brightness = [](Color4 pixel) { return pixel.r + pixel.g + pixel.b; };
    // Takes the brightest pixel instead of an average, so the dark gaps around the drawn content
    // do not count.
    const auto strongestIn = [&](int fromY, int toY) {
        int strongest = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < 960; ++x) strongest = std::max(strongest, brightness(pixel(x, y)));
        }
        return strongest;
    };
    // Pixel rows count from the bottom. The lower sample is the first row's lower half; the upper
    // one starts half a row below the topmost row and runs to the screen's upper edge.
    const float row = node->getChildren().front()->getContentSize().height;
    const int bottom = strongestIn(0, static_cast<int>(row / 2));
    const int top = strongestIn(static_cast<int>(row * (RenderingTestNode::kRows - 1.5f)), 640);
    EXPECT_GT(bottom, 300);
    EXPECT_LT(top, bottom / 3);
    EXPECT_EQ(brightness(pixel(900, 10)), 0) << "the gradient itself sets no colour";
}

}  // namespace
}  // namespace dugout
