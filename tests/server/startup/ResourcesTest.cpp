/*
 * Lets the server offer a small asset folder made for the test, and checks which files a client is
 * told to download, how versions move and which paths are served. Each release writes a file and
 * then the whole index again, so the two agree whenever a request is made. The tests compare lists
 * asked for with an earlier version against that version's own list.
 */
#include <fstream>

#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class ResourcesTest : public ServerTest {
protected:
    // The base SetUp runs last, so that the folder, the options and the index are complete before
    // it starts.
    void SetUp() override {
        const auto assets = folder / "assets";
        std::filesystem::create_directories(assets / "storage/script");
        // The link must be made while options.assetDir still names the real assets; after the
        // assignment below, it would point at itself.
        std::filesystem::create_directory_symlink(options.assetDir / "data", assets / "data");
        options.assetDir = assets;
        options.listen = true;
        release("photos.zip", "faces");
        release("script/deck.lua", "one");
        release("stadium.png", "pixels");
        ServerTest::SetUp();
    }

    // Releasing a name again replaces its entry, so the index lists it once. The ver is made from
    // the content and changes with it. Both streams are temporaries, closed at the end of their
    // statements, so the files are complete on return.
    void release(const std::string& name, const std::string& content) {
        std::ofstream(options.assetDir / "storage" / name) << content;
        entries_[name] = {{"filename", name}, {"ver", "hash of " + content}};
        const Json index{{"IPHONE", Json::array(entries_, [](const auto& entry) { return entry.second; })}};
        std::ofstream(options.assetDir / "storage/index.json") << index.dump();
    }

    Json listSince(const Json& version) { return get("/resources/IPHONE/" + version.asString())["resList"]; }
    bool isUpdated(const Json& version) { return post("/auth/refresh", {{"resVer", version}})["resUpdated"].asBool(); }

private:
    // Sorted by name, which fixes the places the tests rely on: photos.zip is 0, script/deck.lua 1
    // and stadium.png 2.
    std::map<std::string, Json> entries_;
};

TEST_F(ResourcesTest, AClientIsSentWhatChangedSinceItsVersion) {
    const Json first = listSince("0");
    ASSERT_EQ(first["files"].items().size(), 3u);
    // The size is that of the content released as photos.zip, the five bytes of "faces".
    EXPECT_EQ(first["files"][0]["filesize"], Json(5));
    // Each kind has its priority: photos 2, scripts 4, pictures 3.
    for (const auto& [index, priority] : {std::pair{0, 2}, {1, 4}, {2, 3}}) {
        EXPECT_EQ(first["files"][index]["priority"], Json(priority)) << first["files"][index]["filename"].asString();
    }
    EXPECT_TRUE(listSince(first["version"])["files"].items().empty());
    EXPECT_FALSE(isUpdated(first["version"]));

    // Released while the server runs, with no restart. "two" is as long as "one", so the size
    // cannot give the change away.
    release("script/deck.lua", "two");
    EXPECT_TRUE(isUpdated(first["version"]));
    const Json files = listSince(first["version"])["files"];
    ASSERT_EQ(files.items().size(), 1u);
    EXPECT_EQ(files[0]["priority"], Json(4));
    EXPECT_GT(files[0]["ver"].asString(), first["files"][1]["ver"].asString());

    // A version this server never gave out: the client gets the full list and is told to overwrite
    // what it has.
    const Json fromElsewhere = listSince("99999999999999");
    EXPECT_TRUE(fromElsewhere["overwrite"].asBool());
    EXPECT_EQ(fromElsewhere["files"].items().size(), 3u);
}

TEST_F(ResourcesTest, AnotherPortIsAnotherVersionWithNothingMoreToDownload) {
    const Json before = listSince("0");
    // Without listening the base URL differs, and so does the version, though no file has changed.
    // The client gets the new address but nothing to download.
    options.listen = false;
    restart();
    const Json after = listSince(before["version"]);
    EXPECT_NE(after["version"], before["version"]);
    EXPECT_EQ(after["urlStorage"], Json(server->baseUrl() + "/storage"));
    EXPECT_TRUE(after["files"].items().empty());
    EXPECT_FALSE(isUpdated(before["version"]));
}

TEST_F(ResourcesTest, OnlyListedFilesAreServed) {
    EXPECT_EQ(server->handle({.path = "/storage/1/script/deck.lua"}).body, "one");
    // The index lies in the storage folder but does not list itself. The other two climb out of
    // the folder, the last with its dots and slashes percent-encoded.
    for (const std::string name : {"index.json", "../../data/server.db", "%2E%2E%2Fdata%2Fclubs.json"}) {
        EXPECT_EQ(server->handle({.path = "/storage/1/" + name}).status, 404) << name;
    }
}

}  // namespace
}  // namespace server
