/*
 * Serves a small package through the debug layout routes and checks the replies: the document with
 * its storage address, versions and added nodes, and 404 for paths that lead elsewhere. The
 * fixture lays the package out on disk and turns debug on, and the tests then change files, world
 * state or options between requests to the server's handler.
 */
#include <fstream>

#include "server/debug/Layouts.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

// A package with one document that lists an atlas and an image, one of which is fetched with a version.
class LayoutRoutesTest : public ServerTest {
protected:
    void SetUp() override {
        const auto assets = folder / "assets";
        std::filesystem::create_directories(assets / "package/iphonehd/pack");
        // The link is made while options.assetDir still names the former folder. From the next
        // line on it names the test's own, where write() puts its files, and the base SetUp comes
        // last so that it finds them all in place.
        std::filesystem::create_directory_symlink(options.assetDir / "data", assets / "data");
        options.assetDir = assets;
        options.debug = true;
        write("ui_qorLive.xml", R"(<?xml version="1.0"?>
<ui><textureAtlasSet><textureAtlas namespace="live" hdPlist="iphonehd/pack/live.plist" hdPng="iphonehd/pack/live.png"/>
</textureAtlasSet><imageFileSet><imageFile hdPng="iphonehd/field.png" version="7"/></imageFileSet>
<node name="liveRoster"/></ui>)");
        write("iphonehd/pack/live.plist", "frames");
        write("iphonehd/pack/live.png", "pixels");
        ServerTest::SetUp();
    }

    void write(const std::string& name, const std::string& content) {
        std::ofstream(options.assetDir / "package" / name) << content;
    }

    Response fetch(const std::string& path) { return server->handle({.path = path}); }

    // The version that the served document gives the atlas.
    std::string atlasVersion() {
        const std::string document = fetch("/uimng/manager/qorLive_v2/ui.xml").body;
        // The space after textureAtlas keeps the search from stopping at textureAtlasSet. The 9
        // skips version=" itself, so version="7" would give 7.
        const auto at = document.find("version=\"", document.find("<textureAtlas "));
        return document.substr(at + 9, document.find('"', at + 9) - at - 9);
    }
};

TEST_F(LayoutRoutesTest, ADocumentIsServedWithItsStorageAndAVersionThatFollowsTheContent) {
    const Response document = fetch("/uimng/manager/qorLive_v2/ui.xml");
    ASSERT_EQ(document.status, 200);
    EXPECT_NE(document.body.find("<ui urlStorage=\"" + server->baseUrl() + "/uimng/storage\""), std::string::npos);
    EXPECT_NE(document.body.find(R"(hdPng="iphonehd/field.png" version="7")"), std::string::npos)
        << "a version of the document's own stays";

    // Fetching twice leaves the version as it is, while rewriting the image alone, with the plist
    // untouched, changes it.
    const std::string before = atlasVersion();
    EXPECT_EQ(atlasVersion(), before);
    write("iphonehd/pack/live.png", "other pixels");
    EXPECT_NE(atlasVersion(), before);
    EXPECT_EQ(fetch("/uimng/storage/iphonehd/pack/live.png").body, "other pixels");

    // An added node lands just before the closing tag, and the name is understood without _v2 too.
    withTeam([](World& world, Team&) { world.of<LayoutEdits>().added["qorLive"] = R"(<node name="added"/>)"; });
    EXPECT_NE(fetch("/uimng/manager/qorLive/ui.xml").body.find(R"(<node name="added"/></ui>)"), std::string::npos);
}

TEST_F(LayoutRoutesTest, NothingElseIsServedNorAnythingWithoutDebug) {
    // This file exists beside the package, so its 404 below is due to the path and not to a
    // missing file.
    write("../outside.txt", "secret");
    for (const char* path :
         {"/uimng/storage/../outside.txt", "/uimng/storage/%2E%2E/outside.txt", "/uimng/storage/iphonehd/missing.png",
          "/uimng/manager/qorShop_v2/ui.xml", "/uimng/manager/..%2Fpackage%2Fui_qorLive_v2/ui.xml"}) {
        EXPECT_EQ(fetch(path).status, 404) << path;
    }
    options.debug = false;
    restart();
    EXPECT_EQ(fetch("/uimng/manager/qorLive_v2/ui.xml").status, 404);
    EXPECT_EQ(fetch("/uimng/storage/iphonehd/pack/live.png").status, 404);
}

}  // namespace
}  // namespace server
