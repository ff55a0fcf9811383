/*
 * Renders mask, clipping and ticker nodes and checks the pixels that come out. The fixture lays a
 * blue layer under everything, a test adds its nodes over it, shoot() draws the scene, and
 * pixel(), strip() or litColumns() read that picture. The order of adding matters for the masked
 * nodes, since the mask has to be in place before anything is painted through it. Coordinates are
 * in points from the lower left, the same for nodes and pixels.
 */
#include "kiv/node/AlphaNodes.h"
#include "kiv/node/ClippingNode.h"
#include "kiv/node/ClippingSprite.h"
#include "kiv/node/Ticker.h"
#include "kiv/util/Fonts.h"
#include "tests/support/engine/PixelTest.h"

namespace dugout {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kClear{0, 0, 0, 0};

// The scene is blue.
class MaskPixelsTest : public PixelTest {
protected:
    MaskPixelsTest() { add(LayerColor::create(kBlue)); }

    // An 80 square image of two halves, side by side or, when `rotated`, one above the other.
    Texture* halves(Color4 first, Color4 second, bool rotated = false) {
        Image image{80, 80, {}};
        // Splitting by column (i % 80) puts the halves side by side; splitting by row (i / 80)
        // puts one above the other.
        for (int i = 0; i < 80 * 80; ++i) image.pixels.push_back((rotated ? i / 80 : i % 80) < 40 ? first : second);
        // Textures are cached by path, so each image needs a fresh name; a reused one would bring
        // back the earlier picture.
        const std::string path = FileUtils::writablePath() + std::to_string(++images_) + ".png";
        image.savePng(path);
        return TextureCache::sharedTextureCache()->addImage(path);
    }

    template <class T>
    static T* addAt(T* node, Vec2 corner) {
        // With the anchor at zero the position is the lower left corner, so the expected columns
        // can be read straight from the coordinates.
        node->setAnchorPoint({});
        node->setPosition(corner);
        return add(node);
    }

    // Makes the mask the strip from x = `from` to 60.
    static void maskFrom(float from) {
        // The clear rectangle first empties the mask over the whole scene, then the second opens
        // the strip. In the other order the strip would be wiped out again.
        addAt(AlphaRectangle::create(kClear, 960, 640, AlphaRectangle::Mode::Mask), {});
        addAt(AlphaRectangle::create({}, 60 - from, 640, AlphaRectangle::Mode::Mask), {from, 0});
    }

    // The colour at the middle of each ten pixels from the left, by its initial.
    std::string strip(int y) const {
        // Samples x = 5, 15, ... 95, so ten letters cover 100 columns. Blue is a dot, and any
        // colour that does not match exactly, such as a blend, is a question mark.
        std::string initials;
        for (int x = 5; x < 100; x += 10) {
            const Color3 color = pixel(x, y).rgb();
            initials += color == kRed.rgb() ? 'R' : color == kGreen.rgb() ? 'G' : color == kBlue.rgb() ? '.' : '?';
        }
        return initials;
    }

    // The first column that is not blue and the one after the last, from the left.
    std::pair<int, int> litColumns(int y) const {
        // The range is half-open: columns 20 to 69 give {20, 70}. An end of 0 doubles as "nothing
        // found yet", which works because a found column stores at least 1, and it leaves {0, 0}
        // for an unlit row.
        std::pair<int, int> lit{0, 0};
        for (int x = 0; x < 200; ++x) {
            if (pixel(x, y).rgb() == kBlue.rgb()) continue;
            if (lit.second == 0) lit.first = x;
            lit.second = x + 1;
        }
        return lit;
    }

private:
    int images_ = 0;
};

TEST_F(MaskPixelsTest, RectanglesAndSpritesPaintOnlyThroughTheMask) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        SpriteFrame::create(halves(kClear, kGreen), FrameGeometry::untrimmed({0, 0, 80, 80})), "half");
    maskFrom(20);
    addAt(AlphaRectangle::create(kRed, 100, 80, AlphaRectangle::Mode::Blend), {0, 0});
    addAt(AlphaSprite::createWithSpriteFrameName("half"), {0, 100});
    shoot();
    // The mask is open from 20 to 60. The red spans 0 to 100 and shows in that whole strip; the
    // sprite is green only from 40 to 80, which leaves 40 to 60.
    EXPECT_EQ(strip(40), "..RRRR....");
    EXPECT_EQ(strip(140), "....GG....");
}

TEST_F(MaskPixelsTest, AGradientMaskFadesWhatIsPaintedThroughIt) {
    add(AlphaRectangleGradient::create({}, kClear));
    addAt(AlphaRectangle::create(kRed, 960, 640, AlphaRectangle::Mode::Blend), {});
    shoot();
    // The mask runs from opaque at the top to clear at the bottom. Three quarters up the 640
    // points red is at 0.75 * 255 = 191, one quarter up at 64, and there the blue below keeps the
    // other 191.
    EXPECT_NEAR(pixel(50, 480).r, 191, 3);
    EXPECT_NEAR(pixel(50, 160).r, 64, 3);
    EXPECT_NEAR(pixel(50, 160).b, 191, 3);
}

TEST_F(MaskPixelsTest, ALabelIsCutOffAtTheEdgeOfTheMask) {
    maskFrom(0);
    addAt(AlphaLabel::create("HHHHHH", kBoldFont, 40), {})->setColor(kRed.rgb());
    shoot();
    int inside = 0;
    int outside = 0;
    for (int x = 0; x < 200; ++x) {
        // Any trace of red counts, so even a faint glyph edge beyond column 60 fails the test. The
        // lower bound on `inside` makes sure that the label was drawn at all.
        for (int y = 0; y < 60; ++y) (x < 60 ? inside : outside) += pixel(x, y).r > 0;
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

TEST_F(MaskPixelsTest, GaugesCutTrimmedAndRotatedFramesExactly) {
    // The frame is an 80 wide picture trimmed from 100, shifted by 10 from the centre, so it
    // covers columns 10 + 10 = 20 to 100, red up to 60. A ratio of 0.7 cuts at 70, while 0.1 ends
    // inside the trimmed margin and shows nothing. Aligned right, 0.5 starts at 50. Ratios outside
    // 0 to 1 are clamped.
    const struct {
        float ratio;
        bool alignRight;
        const char* strip;
        std::pair<int, int> lit;
    } cases[] = {
        {2, false, "..RRRRGGGG", {20, 100}},   {0.7f, false, "..RRRRG...", {20, 70}},
        {0.1f, false, "..........", {0, 0}},   {0.5f, true, ".....RGGGG", {50, 100}},
        {0.9f, true, "..RRRRGGGG", {20, 100}}, {-1, true, "..........", {0, 0}},
    };
    // A rotated frame is stored turned in its texture, so its halves lie one above the other
    // there, yet on screen it has to give the same columns.
    for (const bool rotated : {false, true}) {
        auto* frame = SpriteFrame::create(halves(kRed, kGreen, rotated), {{0, 0, 80, 80}, rotated, {10, 0}, {100, 80}});
        // Each gauge is removed after its case, and its sprite with it; this reference keeps the
        // frame alive for the next one.
        const Ref<SpriteFrame> kept = frame;
        for (const auto& expected : cases) {
            auto* gauge = addAt(ClippingSprite::create(0.3f, expected.alignRight), {});
            gauge->setContentSize({100, 80});
            gauge->addChild(Sprite::createWithSpriteFrame(frame));
            gauge->setWidthRatio(expected.ratio);
            shoot();
            EXPECT_EQ(strip(40), expected.strip) << expected.ratio << (rotated ? " rotated" : "");
            EXPECT_EQ(litColumns(40), expected.lit) << expected.ratio << (rotated ? " rotated" : "");
            gauge->removeFromParent();
        }
    }
}

TEST_F(MaskPixelsTest, AClippingNodeShowsAFractionOfItsWidth) {
    auto* clip = addAt(ClippingNode::node(), {20, 0});
    clip->setContentSize({60, 80});
    clip->setWidthRatio(0.5f);
    clip->addChild(LayerColor::create(kRed));
    shoot();
    // Half of the 60 wide box shows, columns 20 to 50. The red layer has no size of its own and
    // fills more than the box, so the row at 90 proves the cut at the height of 80.
    EXPECT_EQ(strip(40), "..RRR.....");
    EXPECT_EQ(strip(90), "..........");
}

// A line too long for its ticker fades out toward the side it runs past, instead of ending in a cut letter.
TEST_F(MaskPixelsTest, ATickerFadesWhatRunsPastItsSides) {
    // The ticker spans 100 to 300 and the line in it is 400 wide, so at first 200 points run past
    // the right side and none past the left.
    auto* ticker = addAt(Ticker::create(50, 1, Ticker::Mode::UntilEnd), {100, 100});
    ticker->setContentSize({200, 40});
    // Letter-sized pieces, as a label's glyphs are.
    Node* line = Node::create();
    line->setContentSize({400, 40});
    for (int x = 0; x < 400; x += 10) {
        LayerColor* piece = LayerColor::create(kRed, 10, 40);
        piece->setPosition({static_cast<float>(x), 0});
        line->addChild(piece);
    }
    ticker->addChild(line);
    shoot();
    EXPECT_EQ(pixel(105, 120), kRed);
    EXPECT_EQ(pixel(200, 120), kRed);
    // One pixel from the edge the line is nearly gone, while ten pixels further in it is clearly
    // visible: a ramp, not a cut.
    EXPECT_LT(pixel(299, 120).r, 20);
    EXPECT_GT(pixel(289, 120).r, 60);

    // Run to its end, the line fades at the left and is whole at the right.
    line->setPositionX(-200);
    shoot();
    EXPECT_LT(pixel(100, 120).r, 20);
    EXPECT_EQ(pixel(200, 120), kRed);
    EXPECT_EQ(pixel(299, 120), kRed);
}

}  // namespace
}  // namespace dugout
