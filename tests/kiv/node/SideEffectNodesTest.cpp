/*
 * Checks nodes that act on something outside the node tree when they are built, shown or removed:
 * the audio engine, the vibration, the texture atlases and the context's location. Each test
 * builds such nodes from markup and then reads the shared object they change, so the order of
 * building, removing and stepping frames is what is being tested.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/scene/Protocols.h"
#include "kiv/node/TextureAtlasLoader.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

using testing::EndsWith;

using SideEffectNodesTest = WidgetTest;

TEST_F(SideEffectNodesTest, AViewsMusicWinsOverTheExitMusicOfTheOneBefore) {
    for (const char* name : {"exit", "enter"}) FileUtils::write(FileUtils::writablePath() + "sound/" + name, "");
    const AudioEngine* audio = AudioEngine::sharedEngine();
    Node* before = build(R"(<soundPlayer exitMusic="exit"/>)");
    build(R"(<node><soundPlayer enterMusic="enter" enterEffect="click.wav"/><vibrationPlayer/></node>)");
    // The new view is built before the old one leaves, so the exit music starts last. The enter
    // music still wins because it starts some frames later, whereas the effect has played already.
    before->removeFromParent();
    EXPECT_THAT(audio->getBackgroundMusic(), EndsWith("exit"));
    EXPECT_THAT(audio->getLastEffect(), EndsWith("click.wav"));
    frames(3);
    EXPECT_THAT(audio->getBackgroundMusic(), EndsWith("enter"));
    EXPECT_EQ(shell.vibrations, 1);

    build(R"(<soundPlayer enterMusicStop="true" enterEffectStop="true"/>)");
    // The two names are joined, so the result is empty only if both the music and the effect have
    // stopped.
    EXPECT_EQ(audio->getBackgroundMusic() + audio->getLastEffect(), "");
}

TEST_F(SideEffectNodesTest, AnAtlasIsReleasedExactlyOnceWhetherOrNotItsViewWasShown) {
    const std::string folder = FileUtils::writablePath();
    FileUtils::write(folder + "x.plist", R"(<plist><dict><key>frames</key><dict>
        <key>1</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict></dict></dict></plist>)");
    Image{1, 1, {Color4{}}}.savePng(folder + "x.png");
    FileUtils::write(folder + "atlases.xml", R"(<ui><textureAtlasSet>
        <textureAtlas hdPlist="x.plist" namespace="x" mandatory="false"/></textureAtlasSet></ui>)");
    ui()->loadSync("atlases", "atlases.xml");
    ui()->setSceneName("atlases");
    // The frame lets pending releases happen first, then the optional atlases that nobody holds
    // are removed. Asking thus has an effect: after a false the atlas is gone.
    const auto isHeld = [this] {
        frame();
        ui()->removeAllOptionalTextureAtlases();
        return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("x/1") != nullptr;
    };

    Ref<Node> neverShown = TextureAtlasLoader::create("atlases.x");
    Node* shown = build(R"(<textureAtlasLoader namespace="x"/>)");
    shown->removeFromParent();
    // Showing the loader a second time must not make it release twice, or it would take away the
    // hold of `neverShown`, which the next check relies on.
    add(shown)->removeFromParent();
    EXPECT_TRUE(isHeld());
    // Dropping the last reference destroys a loader that was not in the scene, and its hold has to
    // end with it.
    neverShown = nullptr;
    EXPECT_FALSE(isHeld());
    ui()->unloadXML("atlases");
}

TEST_F(SideEffectNodesTest, TheLocationIsSetForTheRestOfItsView) {
    // The label stands after the appContext, so the location is already set when @location is
    // looked up.
    build(R"(<node><appContext location="ladder"/><label tag="1" string="@location"/></node>)");
    EXPECT_EQ(find<LabelProtocol>(1)->getString(), "ladder");
}

}  // namespace
}  // namespace dugout
