/*
 * Builds small scenes from layers, sprites, labels and raw quads, renders them with shoot() and
 * reads single pixels of the resulting shot. A shot shows the scene as it stood at the last
 * shoot(), so each change to a node needs another one before its pixels are read. Pixel rows count
 * upwards like world coordinates, and unless a test changes the design size one unit is one pixel
 * of a 960 x 640 window. Besides colours, some tests read the renderer's quad and batch counts,
 * and others check that diagnostics appear exactly when something is wrong. DamageTest reuses the
 * same helpers to compare partial redraws with whole ones.
 */
#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/node/LabelBMFont.h"
#include "engine/node/LabelTTF.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "tests/support/engine/PixelTest.h"

namespace dugout {
namespace {

// The alpha is left at its default, so these can be compared directly with pixels of a shot.
// kEmpty is what a shot holds where nothing was drawn.
constexpr Color4 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kEmpty{0, 0, 0};
constexpr const char* kFont = "fonts/NanumGothic.ttf";

class DrawingTest : public PixelTest {
protected:
    static LayerColor* box(Color4 color, Rect rect) {
        auto* layer = LayerColor::create(color, rect.width, rect.height);
        layer->setPosition(rect.origin());
        return layer;
    }

    // Writes to the same name each time, so a second call within a test replaces the first
    // picture. The returned path is also the key under which the texture cache knows the picture.
    static std::string save(const Image& image) {
        std::string path = FileUtils::writablePath() + "image.png";
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    // Moves the anchor to the lower left corner, so that the position given is the first pixel the
    // node covers, whatever its size.
    template <class T>
    static T* addAt(T* node, Vec2 corner) {
        node->setAnchorPoint({});
        node->setPosition(corner);
        return add(node);
    }

    // Height in pixels of what is drawn in one column, provided it has no black in it.
    int litInColumn(int x) const {
        int count = 0;
        for (int y = 0; y < shot().height; ++y) count += pixel(x, y) != kEmpty;
        return count;
    }
};

// Clips its children to a fixed rectangle in world coordinates. The node's own position and size
// play no part in it.
struct Clip : Node {
    explicit Clip(Rect rect) : world(rect) {}
    std::optional<Rect> clipRect() const override { return world; }
    Rect world;
};

// Runs a function in the draw step, so that direct renderer calls take their place between the
// siblings added before and after it.
struct Painter : Node {
    explicit Painter(std::function<void()> function) : paint(std::move(function)) {}
    void draw() override { paint(); }
    std::function<void()> paint;
};

// A 640 x 640 design in the 960 x 640 window leaves (960 - 640) / 2 = 160 black columns on each
// side. The blue box reaches far beyond the design, yet column 159 must stay black. Red of alpha
// 128 over blue gives 128 red and 255 - 128 = 127 blue.
TEST_F(DrawingTest, BlendsTranslucentPicturesInsideBlackBorders) {
    director()->viewport().setDesignResolutionSize({640, 640});
    add(box(kBlue, {-500, 0, 2000, 640}));
    addAt(Sprite::create(save({1, 1, {{255, 0, 0, 128}}})), {})->setScale(50);
    shoot();
    EXPECT_EQ(pixel(159, 10), kEmpty);
    EXPECT_EQ(pixel(160, 100), kBlue);
    EXPECT_NEAR(pixel(170, 10).r, 128, 1);
    EXPECT_NEAR(pixel(170, 10).b, 127, 1);
}

TEST_F(DrawingTest, APictureDecodedAheadIsDrawnFromMemory) {
    const std::string path = save({1, 1, {kGreen}});
    Texture* texture = TextureCache::sharedTextureCache()->addImage(path);
    ASSERT_NE(texture, nullptr);
    texture->decodeAhead();
    // With the file gone, only the decoded pixels can supply the picture. The sprite below names
    // the same path and so gets the cached texture.
    std::filesystem::remove(path);
    addAt(Sprite::create(path), {})->setScale(20);
    shoot();
    EXPECT_EQ(pixel(10, 10), kGreen);
    EXPECT_TRUE(takeDiagnostics().empty());
}

TEST_F(DrawingTest, APictureDecodedAheadAndLetGoIsNotSent) {
    Texture* texture = TextureCache::sharedTextureCache()->addImage(save({1, 1, {kGreen}}));
    ASSERT_NE(texture, nullptr);
    texture->decodeAhead();
    // Nothing but the cache holds the texture, so this drops it while its decoded picture is still
    // waiting to be sent. From here on the pointer must not be used.
    TextureCache::sharedTextureCache()->removeUnusedTextures();
    ASSERT_EQ(TextureCache::sharedTextureCache()->textureForKey(FileUtils::writablePath() + "image.png"), nullptr);
    shoot();
    EXPECT_EQ(pixel(10, 10), kEmpty);
}

// The two clips meet in x 150 to 200 and y 100 to 200, so the red layer shows from column 150 up
// to 199. The green box starts at 0 but is cut at the outer clip's edge, 100. The blue box lies
// inside the inner clip yet outside the outer one, so it is dropped before it becomes a quad: two
// quads remain, not three.
TEST_F(DrawingTest, ClipsNestAndCull) {
    auto* outer = add(construct<Clip>(Rect{100, 100, 100, 100}));
    auto* inner = construct<Clip>(Rect{150, 0, 500, 500});
    outer->addChild(inner);
    inner->addChild(LayerColor::create(kRed));
    inner->addChild(box(kBlue, {300, 300, 10, 10}));
    outer->addChild(box(kGreen, {0, 100, 120, 10}));
    shoot();
    EXPECT_EQ(pixel(149, 150), kEmpty);
    EXPECT_EQ(pixel(150, 150), kRed);
    EXPECT_EQ(pixel(200, 150), kEmpty);
    EXPECT_EQ(pixel(99, 105), kEmpty);
    EXPECT_EQ(pixel(100, 105), kGreen);
    EXPECT_EQ(Renderer::get().stats().quads, 2);
}

// The painter writes alpha 0 over 300 columns and then full alpha over the first 100, touching no
// colour. The red box, 200 wide, then shows only where alpha is full: red at 50, blue at 150. At
// 250 the alpha was cleared and no red was drawn, and the blue must still come out as opaque.
TEST_F(DrawingTest, PaintsThroughAMaskAndLeavesTheWindowOpaque) {
    add(LayerColor::create(kBlue));
    add(construct<Painter>([] {
        Renderer& renderer = Renderer::get();
        renderer.setColorMask(ColorMask::AlphaOnly);
        renderer.drawQuad(makeQuad({0, 0, 300, 100}, {0, 0, 0, 0}), {nullptr, kBlendReplace});
        renderer.drawQuad(makeQuad({0, 0, 100, 100}, kGreen), {nullptr, kBlendReplace});
        // The mask is renderer state and outlives this draw; left at alpha only, the red box would
        // not show its colour.
        renderer.setColorMask(ColorMask::All);
    }));
    add(box(kRed, {0, 0, 200, 100}))->setBlendFunc(kBlendThroughMask);
    shoot();
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(pixel(150, 50), kBlue);
    EXPECT_EQ(pixel(250, 50), kBlue);
}

// The card spans 100 to 300 with its centre at 200. Turned by 60 degrees its half width shrinks to
// 100 * cos 60 = 50, so column 145 is empty. Perspective makes the far side lower than the true
// 200 pixels and the near side higher. The green child turns with the card about the same centre
// and stays around column 200.
TEST_F(DrawingTest, AnOrbitTurnsACardInPerspectiveAboutItsOwnCentre) {
    auto* card = add(box(kRed, {100, 200, 200, 200}));
    card->addChild(box(kGreen, {80, 80, 40, 40}));
    card->setOrbit(60);
    shoot();
    EXPECT_EQ(litInColumn(145), 0);
    EXPECT_LT(litInColumn(165), 190);
    EXPECT_GT(litInColumn(245), 210);
    for (int x = 193; x < 207; ++x) EXPECT_EQ(pixel(x, 300), kGreen);
}

// The frame is 2 x 1 but stored turned, as a column of two texels. Its source is 4 wide with the
// middle at 2; the offset of 1 moves the frame's middle to 3, so it covers columns 2 and 3.
// Flipped, the offset counts the other way: the middle is at 1, columns 0 and 1 are covered and
// the colours swap.
TEST_F(DrawingTest, ShowsRotatedTrimmedAtlasFramesAndPurgesTheirTexture) {
    const std::string plist = FileUtils::writablePath() + "atlas.plist";
    FileUtils::write(plist, R"(<plist><dict><key>frames</key><dict><key>a</key><dict>
        <key>frame</key><string>{{0,0},{2,1}}</string> <key>offset</key><string>{1,0}</string>
        <key>rotated</key><true/> <key>sourceSize</key><string>{4,1}</string></dict></dict></dict></plist>)");
    const AtlasFile atlas = AtlasFile::read(plist).value();
    const std::string image = save({1, 2, {kRed, kGreen}});
    auto* textures = TextureCache::sharedTextureCache();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrames(atlas, textures->addImage(image), "ui/");
    addAt(Sprite::createWithSpriteFrameName("ui/a"), {0, 0});
    addAt(Sprite::createWithSpriteFrameName("ui/a"), {0, 1})->setFlipX(true);
    shoot();
    EXPECT_EQ((std::array{pixel(1, 0), pixel(2, 0), pixel(3, 0)}), (std::array{kEmpty, kRed, kGreen}));
    EXPECT_EQ((std::array{pixel(0, 1), pixel(1, 1), pixel(2, 1)}), (std::array{kGreen, kRed, kEmpty}));

    // Forgetting the frames does not free the texture while sprites on screen still use it. Only
    // after the sprites are removed and a frame has passed does the purge take it.
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames(atlas, "ui/");
    textures->removeUnusedTextures();
    EXPECT_NE(textures->textureForKey(image), nullptr);
    scene()->removeAllChildren();
    frame();
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->textureForKey(image), nullptr);
}

TEST_F(DrawingTest, SmallerLevelsMadeFromAFileMatchThoseThatGLMakes) {
    // A wide picture reaches a height of one level before its width does, and must go on down to one texel.
    for (const auto& [width, height] : {std::pair{16, 16}, {16, 4}}) {
        scene()->removeAllChildren();
        Image image{width, height};
        std::mt19937 random(5);
        const auto channel = [&] { return static_cast<uint8_t>(random()); };
        for (int i = 0; i < width * height; ++i) image.pixels.push_back({channel(), channel(), channel(), channel()});
        // The height is part of the name, so the second size does not find the first one's texture
        // in the cache.
        const std::string path = FileUtils::writablePath() + std::to_string(height) + ".png";
        ASSERT_TRUE(image.savePng(path));
        Texture* fromFile = TextureCache::sharedTextureCache()->addImage(path);
        const Ref<Texture> written = new Texture({static_cast<float>(width), static_cast<float>(height)});
        written->write(0, 0, image);
        for (Texture* texture : {fromFile, written.get()}) texture->generateMipmap();

        const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
        // At a half and a quarter of the size the first and second smaller levels are sampled. The
        // texture from the file is drawn at x = 0 and the written one at x = 100, in a row at y =
        // 50 for one half and y = 25 for one quarter.
        for (const float scale : {0.5f, 0.25f}) {
            for (const auto& [texture, x] : {std::pair{fromFile, 0.f}, {written.get(), 100.f}}) {
                const auto frame = SpriteFrame::create(texture, FrameGeometry::untrimmed(whole));
                addAt(Sprite::createWithSpriteFrame(frame), {x, scale * 100})->setScale(scale);
            }
        }
        shoot();
        for (const int y : {25, 50}) {
            // The row's y doubles as the scale in percent: for a width of 16, y = 50 gives 8
            // columns and y = 25 gives 4.
            for (int dx = 0; dx < width * y / 100; ++dx) {
                for (int dy = 0; dy < height * y / 100; ++dy) {
                    EXPECT_EQ(pixel(dx, y + dy), pixel(100 + dx, y + dy)) << width << "x" << height;
                }
            }
        }
        // Two blank areas would also be equal, so this makes sure that something was drawn.
        EXPECT_NE(pixel(0, 25), kEmpty) << width << "x" << height;
    }
}

TEST_F(DrawingTest, LinesAndFansHaveSmoothEdgesAndNoSeam) {
    add(construct<Painter>([] {
        // Three wide about y = 300, the line covers 298.5 to 301.5: pixel 300 is fully inside,
        // pixel 301 only by half, hence 128. The upright part at x = 100 works out the same way.
        drawPolyline(std::array<Vec2, 3>{{{0, 300}, {100, 300}, {100, 400}}}, false, 3, kRed);
        // The first point is the hub of the fan, and the last repeats the first rim point to close
        // it. The closing edge runs up x = 100, where a gap or a double blend would show as a
        // value other than 128.
        drawSolidPolygon(std::array<Vec2, 5>{{{100, 100}, {100, 150}, {150, 60}, {50, 60}, {100, 150}}},
                         {0, 255, 0, 128});
    }));
    shoot();
    EXPECT_EQ(pixel(50, 300), kRed);
    EXPECT_NEAR(pixel(50, 301).r, 128, 3);
    EXPECT_EQ(pixel(100, 350), kRed);
    EXPECT_NEAR(pixel(101, 350).r, 128, 3);
    for (int x = 97; x < 103; ++x) EXPECT_NEAR(pixel(x, 120).g, 128, 1);
    // The fan's edge at y = 60 fades over the pixel outside it, and the one inside is as solid as the rest.
    EXPECT_NEAR(pixel(100, 60).g, 128, 1);
    // Half of the fill's alpha of 128.
    EXPECT_NEAR(pixel(100, 59).g, 64, 2);
    EXPECT_EQ(pixel(100, 58), kEmpty);
}

// Two labels of different size and opacity must still share one batch. The second, nearly
// invisible, is then removed so that only the first one's strokes are counted.
TEST_F(DrawingTest, HangulIsRasterisedAtTheWindowsScaleOnWholePixelsInOneBatch) {
    auto* label = addAt(LabelTTF::create("더그아웃", kFont, 40, {}, TextAlignment::Left), {100, 100});
    addAt(LabelTTF::create("야구", kFont, 20), {300, 20})->setOpacity(1);
    shoot();
    EXPECT_EQ(Renderer::get().stats().batches, 1);
    scene()->removeChild(scene()->getChildren().back());
    shoot();
    const auto large = shot().pixels;
    EXPECT_GT(std::count(large.begin(), large.end(), Color4{}), 300);

    // A shift of a fifth of a pixel is rounded away, so the picture must be identical and not
    // merely similar.
    label->setPosition({100.2f, 100});
    shoot();
    EXPECT_TRUE(shot().pixels == large);

    // Half the size in a world half as large must come out as the same strokes, not as a magnified picture.
    director()->viewport().setDesignResolutionSize({480, 320});
    label->setFontSize(20);
    shoot();
    const auto& zoomed = shot().pixels;
    EXPECT_NEAR(std::count(zoomed.begin(), zoomed.end(), Color4{}), std::count(large.begin(), large.end(), Color4{}),
                5);
}

// Text of a few pixels, as a window of 480x320 shows the small grey lines, has its strokes on whole pixels rather
// than smeared over two: most of its ink is in pixels that are nearly solid.
TEST_F(DrawingTest, SmallTextHasItsStrokesOnWholePixels) {
    // The window shows this design at half size, so the fonts below come out at 7.5, 8.5 and 9.5
    // pixels.
    director()->viewport().setDesignResolutionSize({1920, 1280});
    for (const float size : {15.0f, 17.0f, 19.0f}) {
        scene()->removeAllChildren();
        addAt(LabelTTF::create("컴퓨터 구단과 겨루는 정규 시즌", kFont, size, {}, TextAlignment::Left), {40, 40});
        shoot();
        double ink = 0;
        double weighted = 0;
        for (const Color4& pixel : shot().pixels) {
            const double coverage = pixel.r / 255.0;
            ink += coverage;
            // Divided by the ink, this gives the average coverage weighted by ink. A stroke on one
            // full pixel gives 1; the same stroke spread over two halves gives (0.25 + 0.25) / 1 =
            // 0.5, which is under the limit of 0.6.
            weighted += coverage * coverage;
        }
        ASSERT_GT(ink, 50);
        EXPECT_GT(weighted / ink, 0.6) << "at " << size / 2 << " pixels";
    }
}

// A text that the window would show at fewer pixels than read is shown at the least that does, laid out and drawn
// alike; a larger one keeps its own size.
TEST_F(DrawingTest, NoTextIsShownSmallerThanItReads) {
    director()->viewport().setDesignResolutionSize({1920, 1280});
    // The design is shown at half size, so this font size lands exactly on the minimum. Half of
    // it, used for the tiny label, falls below and has to be raised.
    const float least = LabelTTF::kMinPixelsPerEm * 2;
    const Size tiny =
        addAt(LabelTTF::create("980점", kFont, least / 2, {}, TextAlignment::Left), {40, 40})->getContentSize();
    const auto inked = [this] {
        const auto pixels = shot().pixels;
        return std::count_if(pixels.begin(), pixels.end(), [](Color4 p) { return p.r > 128; });
    };
    shoot();
    const auto tinyInk = inked();
    scene()->removeAllChildren();
    auto* floor = addAt(LabelTTF::create("980점", kFont, least, {}, TextAlignment::Left), {40, 40});
    shoot();
    const auto floorInk = inked();
    EXPECT_EQ(tiny, floor->getContentSize());
    EXPECT_NEAR(tinyInk, floorInk, 2);
    EXPECT_GT(LabelTTF::create("980점", kFont, least * 2)->getContentSize().width,
              floor->getContentSize().width * 1.5f);
}

// Boxes and labels alternate, which drawn strictly in order would take four batches. The second
// box touches nothing of the first label, so it may join the first box, and the second label joins
// the first: two batches.
TEST_F(DrawingTest, AQuadJoinsAnEarlierBatchOnlyWhenNothingInBetweenReachesIt) {
    const auto inkIn = [this](int left) {
        int count = 0;
        for (int x = left; x < left + 100; ++x) {
            for (int y = 0; y < 100; ++y) count += pixel(x, y) != kBlue;
        }
        return count;
    };
    for (const float x : {0.f, 300.f}) {
        add(box(kBlue, {x, 0, 100, 100}));
        addAt(LabelTTF::create("가", kFont, 40), {x + 20, 20});
    }
    shoot();
    EXPECT_EQ(Renderer::get().stats().batches, 2);
    EXPECT_GT(inkIn(0), 50);
    EXPECT_EQ(inkIn(0), inkIn(300));

    // Of the state of the first batch, but over a glyph of the second.
    add(box(kRed, {0, 0, 50, 100}));
    // The red box could share the boxes' batch, but that one is drawn before the glyph it has to
    // cover. It needs a third batch, and no glyph pixel may show through.
    shoot();
    EXPECT_EQ(Renderer::get().stats().batches, 3);
    int notRed = 0;
    for (int x = 0; x < 50; ++x) {
        for (int y = 0; y < 100; ++y) notRed += pixel(x, y) != kRed;
    }
    EXPECT_EQ(notRed, 0);
}

// Frames redrawn only where they changed must show what frames drawn whole show, whether the screen keeps the last
// frame or the renderer's canvas does.
class DamageTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    // The renderer is shared by all tests, so its setting is remembered here and put back in
    // TearDown.
    void SetUp() override {
        DrawingTest::SetUp();
        screenWasKept_ = Renderer::get().isScreenKept();
        Renderer::get().setScreenKept(GetParam());
    }
    void TearDown() override {
        Renderer::get().setScreenKept(screenWasKept_);
        DrawingTest::TearDown();
    }

private:
    bool screenWasKept_ = false;
};

INSTANTIATE_TEST_SUITE_P(Targets, DamageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Screen" : "Canvas"; });

// Changes one random node per frame, shoots, then forces a full redraw of the unchanged scene and
// compares the two. The fixed seed makes a failing frame number repeatable.
TEST_P(DamageTest, AFrameDrawnOnlyWhereItChangedIsTheWholeFrame) {
    std::mt19937 random(20261229);
    const auto among = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const Color3 colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    std::vector<Node*> nodes;
    auto* clip = add(construct<Clip>(Rect{200, 100, 400, 300}));
    for (int i = 0; i < 12; ++i) {
        auto* node = box({}, {static_cast<float>(among(0, 900)), static_cast<float>(among(0, 600)), 90, 70});
        (i % 3 == 0 ? static_cast<Node*>(clip) : scene())->addChild(node);
        nodes.push_back(node);
    }
    auto* label = addAt(LabelTTF::create("더그아웃야구", kFont, 30), {400, 300});
    nodes.push_back(label);
    nodes.push_back(addAt(Sprite::create(save({2, 2, {kRed, kGreen, kBlue, {0, 0, 0, 0}}})), {50, 50}));
    nodes.back()->setScale(40);
    // Turned, so that its quads test depth.
    nodes.push_back(add(box(kGreen, {600, 200, 200, 150})));
    nodes.back()->setOrbit(35);

    for (int frame = 0; frame < 60; ++frame) {
        Node* node = nodes[among(0, static_cast<int>(nodes.size()) - 1)];
        // Each node in the list must be a ColorProtocol, since the colour and opacity cases use
        // the pointer unchecked. The clip is therefore not in the list.
        auto* colored = dynamic_cast<ColorProtocol*>(node);
        if (among(0, 2) == 0) {
            // A new glyph, written into the atlas beside those on screen; whole syllables are kept.
            const int syllable = 0xAC00 + among(0, 11171);
            // Encodes the syllable as three bytes of UTF-8; 0xAC00, for example, becomes EA B0 80.
            const std::string utf8{static_cast<char>(0xE0 | syllable >> 12),
                                   static_cast<char>(0x80 | (syllable >> 6 & 0x3F)),
                                   static_cast<char>(0x80 | (syllable & 0x3F))};
            // Thirty bytes are ten syllables of three bytes each, so the cut never falls inside
            // one.
            label->setString(utf8 + label->getString().substr(0, 30));
        }
        switch (among(0, 4)) {
            case 0:
                node->setPosition({static_cast<float>(among(-50, 950)), static_cast<float>(among(-50, 650))});
                break;
            case 1: colored->setColor(colors[among(0, 3)]); break;
            case 2: colored->setOpacity(static_cast<uint8_t>(among(0, 1) ? 255 : among(0, 254))); break;
            case 3: node->setVisible(!node->isVisible()); break;
            case 4: node->getParent()->reorderChild(node, among(-2, 2)); break;
        }
        shoot();
        // A copy, because the next shoot() replaces the shot.
        const Image changed = shot();
        Renderer::get().redrawAll();
        shoot();
        ASSERT_TRUE(changed.pixels == shot().pixels) << "frame " << frame;
    }
}

// The width holds exactly three syllables, and a height of 0 sets no limit. Text breaks at a
// blank, which is not counted as a glyph, or after the third syllable where there is none; an
// empty line stays as a line of 0 glyphs. At a height of 30 the second line no longer fits and is
// left out.
TEST_F(DrawingTest, TextWrapsAtBlanksAndReportsMissingGlyphs) {
    const float width = LabelTTF::create("가나다", kFont, 20)->getWidth();
    const auto lineLengths = [&](const char* text, float height) {
        std::vector<size_t> lengths;
        for (const auto& line : LabelTTF::create(text, kFont, 20, {width, height})->getLayout().lines) {
            lengths.push_back(line.glyphs.size());
        }
        return lengths;
    };
    EXPECT_EQ(lineLengths("가 나다라", 0), (std::vector<size_t>{1, 3}));
    EXPECT_EQ(lineLengths("가나다라\n\n마", 0), (std::vector<size_t>{3, 1, 0, 1}));
    EXPECT_EQ(lineLengths("가나다라", 30), (std::vector<size_t>{3}));
    // Also empties the list, so that the one diagnostic counted below comes from the missing
    // emoji.
    EXPECT_TRUE(takeDiagnostics().empty());
    EXPECT_EQ(lineLengths("가😀", 0), (std::vector<size_t>{1}));
    EXPECT_EQ(takeDiagnostics().size(), 1u);
}

TEST_F(DrawingTest, BitmapFontsPlaceLettersByOffsetAndAdvance) {
    save({2, 1, {kRed, kGreen}});
    const std::string font = FileUtils::writablePath() + "digits.fnt";
    FileUtils::write(font,
                     "common lineHeight=3\npage id=0 file=\"image.png\"\n"
                     "char id=49 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=4\n"
                     "char id=50 x=1 y=0 width=1 height=1 xoffset=1 yoffset=2 xadvance=3\n");
    EXPECT_EQ(addAt(LabelBMFont::create("12", font), {})->getContentSize(), (Size{7, 3}));
    shoot();
    EXPECT_EQ(pixel(0, 2), kRed);
    EXPECT_EQ(pixel(5, 0), kGreen);
}

}  // namespace
}  // namespace dugout
