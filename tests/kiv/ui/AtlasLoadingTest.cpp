/*
 * Checks when texture atlases enter and leave the frame cache: on loading a document, on taking
 * and releasing optional ones, and during an asynchronous build. The fixture writes small atlases
 * and the document "game" to the writable folder, and each test loads that document through the UI
 * manager. Tests then step frame by frame and compare loaded(), which asks the shared cache, with
 * the messages recorded so far. Since manager and cache are shared between tests, the destructor
 * has to undo the loading.
 */
#include <fmt/format.h>

#include "engine/node/Sprite.h"
#include "engine/render/Image.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;

// The document "game" lists the mandatory atlases a and b and the optional ones x and y, each with frames 1 and 2, and
// two that lack a file or a name space, which count for nothing.
class AtlasLoadingTest : public LayoutTest, public MsgListenerProtocol {
protected:
    AtlasLoadingTest() {
        std::string atlases;
        for (std::string name : {"a", "x", "b", "y"}) {
            std::string path = FileUtils::writablePath() + name;
            FileUtils::write(path + ".plist", R"(<plist><dict><key>frames</key><dict>
                <key>1</key><dict><key>frame</key><string>{{0,0},{1,4}}</string></dict>
                <key>2</key><dict><key>frame</key><string>{{1,0},{2,4}}</string></dict></dict></dict></plist>)");
            // Sixteen pixels fill the 4 by 4 image, which holds frame 1 (1 wide) beside frame 2 (2
            // wide).
            Image{4, 4, std::vector<Color4>(16)}.savePng(path + ".png");
            // Comparing the names as strings makes a and b mandatory, x and y optional.
            atlases +=
                fmt::format(R"(<textureAtlas hdPlist="{0}.plist" namespace="{0}" mandatory="{1}"/>)", name, name < "x");
        }
        FileUtils::write(
            FileUtils::writablePath() + "game.xml",
            "<ui><textureAtlasSet>" + atlases + R"(<textureAtlas hdPlist="c.plist"/><textureAtlas namespace="d"/>
            </textureAtlasSet>
            <imageFileSet><imageFile hdPng="1.png" version="3"/><imageFile hdPng="2.png"/></imageFileSet>
            <soundFileSet><soundFile file="s.ogg"/></soundFileSet>
            <node name="plain"/>
            <node name="view"><textureAtlasLoader namespace="x,a,game.y"/></node></ui>)");
    }

    // The manager outlives the test: what it loaded would still be there for the next one.
    ~AtlasLoadingTest() override {
        drainMessages();
        ui()->removeAllOptionalTextureAtlases();
        ui()->unloadXML("game");
    }

    // The name spaces whose frames are in the cache.
    static std::string loaded() {
        std::string names;
        // Names are tried in alphabetical order, so the result says what is loaded and not in
        // which order it came. Frame 1 stands for its whole atlas.
        for (std::string name : {"a", "b", "x", "y"}) {
            if (SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name + "/1")) names += name;
        }
        return names;
    }

    // Notes the cache's contents at the moment of each report, so that a count running ahead of
    // the loading would show.
    void process(const Msg& msg) override {
        const auto& progress = msg.as<ProgressMsg>();
        reports.push_back(fmt::format("{}/{} {}", progress.loaded, progress.total, loaded()));
    }

    std::vector<std::string> reports;
    MsgRecorder messages{{MsgId::kBusyBegin, MsgId::kBusyEnd, MsgId::kAsyncBuildFinished, MsgId::kAtlasesLoaded}};
};

TEST_F(AtlasLoadingTest, MandatoryAtlasesLoadOneAFrame) {
    bus()->subscribe(MsgId::kAtlasProgress, this, &MsgListenerProtocol::process);
    ui()->load("game", "game.xml");
    frames(6);
    EXPECT_EQ(ui()->getSceneName(), "game");
    // The total is 2 because optional atlases are not part of this loading.
    EXPECT_THAT(reports, ElementsAre("1/2 a", "2/2 ab", "2/2 ab"));
    EXPECT_TRUE(messages.ids.empty());
    frame();
    EXPECT_THAT(messages.ids, ElementsAre(MsgId::kAtlasesLoaded));

    ui()->unloadAllTextureAtlases("game");
    EXPECT_EQ(loaded(), "");
    // Four entries count: a, b, x and y, but neither c, which has no name space, nor d, which has
    // no file.
    EXPECT_EQ(ui()->loadTextureAtlases("game"), 4);
}

TEST_F(AtlasLoadingTest, AnOptionalAtlasStaysWhileItIsHeld) {
    ui()->loadSync("game", "game.xml");
    // A release without a hold must not count below zero: otherwise x would stand at -1 + 2 - 1 =
    // 0 further down and be dropped with y.
    ui()->unloadOptionalTextureAtlas("game", "x");
    for (const char* name : {"x", "x", "y"}) ui()->loadOptionalTextureAtlas("game", name);
    // Leaves x with one hold and y with none; a is mandatory and unaffected. Releasing the last
    // hold does not unload y yet, the removal below does.
    for (const char* name : {"x", "y", "a"}) ui()->unloadOptionalTextureAtlas("game", name);
    EXPECT_EQ(loaded(), "abxy");
    ui()->removeAllOptionalTextureAtlases();
    EXPECT_EQ(loaded(), "abx");
}

TEST_F(AtlasLoadingTest, AnAsynchronousBuildLoadsAnAtlasAFrameAndDropsWhatNobodyTook) {
    // Stands in for the loader element and takes a hold on y alone, so x, though loaded for the
    // view, ends up held by nobody.
    ui()->addNodeFactory("textureAtlasLoader", [](NodeArgs&) -> Node* {
        ui()->loadOptionalTextureAtlas("game", "y");
        return nullptr;
    });
    ui()->loadSync("game", "game.xml");
    ui()->getNodeAsync("game.view", &KivScene::replaceView);
    // One atlas comes in with each of the first two frames, x and then y; the fourth frame drops
    // x.
    for (const char* expected : {"abx", "abxy", "abxy", "aby"}) {
        EXPECT_TRUE(ui()->isBuildingAsync());
        frame();
        EXPECT_EQ(loaded(), expected);
    }
    EXPECT_EQ(KivScene::running()->getCurrentView()->getName(), "view");
    EXPECT_THAT(messages.ids, ElementsAre(MsgId::kBusyBegin, MsgId::kBusyEnd, MsgId::kAsyncBuildFinished));
}

TEST_F(AtlasLoadingTest, AReplacedAsynchronousBuildLeavesTheBusyCountEven) {
    ui()->loadSync("game", "game.xml");
    // The callback of the replaced build must never run.
    ui()->getNodeAsync("game.view", {this, [] { ADD_FAILURE(); }});
    frame();
    ui()->getNodeAsync("game.plain", &KivScene::replaceView);
    expectDiagnostic("function:getNodeAsync line:840");
    frames(5);
    EXPECT_EQ(KivScene::running()->getCurrentView()->getName(), "plain");
    // Two builds were started, yet there is one begin and one end: a second begin would leave the
    // count uneven.
    EXPECT_THAT(messages.ids, ElementsAre(MsgId::kBusyBegin, MsgId::kBusyEnd, MsgId::kAsyncBuildFinished));
}

TEST_F(AtlasLoadingTest, AVersionCarriesOverWithinItsSet) {
    ui()->loadXML("game", "game.xml");
    using Info = UIManager::FileInfo;
    // 2.png has no version and takes the 3 of the entry before it; s.ogg is in another set, so
    // nothing carries over to it.
    EXPECT_THAT(ui()->getFileInfos("game"), ElementsAre(Info{"1.png", "3"}, Info{"2.png", "3"}, Info{"s.ogg", ""}));
}

TEST_F(AtlasLoadingTest, SpritesShowAndAnimateTheFrames) {
    ui()->loadSync("game", "game.xml");
    // The delimiter x is needed because the colour contains a parenthesis followed by a quote,
    // which would end a plain raw string.
    auto* sprite = build<Sprite>(R"x(<sprite filename="a/1" width="@auto" height="@auto" color="(1,2,3)" flipX="true">
        <actAnimate><animation delayPerUnit="0.5">
          <animationFrame filename="b/1"/><animationFrame filename="b/2"/>
        </animation></actAnimate></sprite>)x");
    EXPECT_EQ(sprite->getColor(), (Color3{1, 2, 3}));
    EXPECT_TRUE(sprite->isFlipX());
    // At 0.4 s the first animation frame, 1 by 4, still shows; at 0.6 s the 0.5 s delay has passed
    // and b/2 is up.
    seconds(0.4f);
    EXPECT_EQ(sprite->getContentSize(), (Size{1, 4}));
    seconds(0.2f);
    EXPECT_EQ(sprite->displayFrame(), SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("b/2"));
}

}  // namespace
}  // namespace dugout
