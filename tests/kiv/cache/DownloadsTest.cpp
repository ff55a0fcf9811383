/*
 * Downloads files and web images from an HTTP server on the local machine and checks what reaches
 * the disk, the delegates and the cache. The fixture is itself both delegates and turns each
 * callback into a line in `outcomes`. Tests queue transfers, then call awaitOutcomes(), which runs
 * frames until enough lines have come in. The server answers from its own thread, and only after
 * serve(); the port is bound earlier, so `base` is valid in tests that never serve.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include <httplib.h>

#include "engine/render/Image.h"
#include "kiv/cache/CacheManager.h"
#include "kiv/cache/WebSpriteController.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DownloadsTest : public WidgetTest, public FileDownloadDelegate, public WebSpriteDelegate {
protected:
    DownloadsTest() {
        const TempFolder folder;
        Image{4, 2, std::vector<Color4>(8)}.savePng(folder.path() + "image.png");
        // The handler owns the PNG's bytes, since `folder` is gone once the constructor returns.
        server_.Get("/banner.png", [this, png = *FileUtils::read(folder.path() + "image.png")](auto&, auto& response) {
            ++imageRequests;
            response.set_content(png, "image/png");
        });
        // Echoes the target when the `_ts_` parameter is present, so the saved file shows the
        // exact request that was sent.
        server_.Get("/text.*", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.has_param("_ts_") ? request.target : "text", "text/plain");
        });
        // One request per connection.
        server_.set_keep_alive_max_count(1);
        base = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    }

    ~DownloadsTest() override {
        // Only tests that called serve() have a thread. stop() must come before join(), as the
        // thread stays in listen_after_bind() until then.
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    void serve() {
        // Returns only once the server runs, so that neither a request nor the destructor's stop()
        // can come too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    // Transfers take real time.
    void awaitOutcomes(size_t count) {
        // Gives up after 20000 rounds, at least 20 seconds, without failing by itself; the
        // caller's check of `outcomes` then does.
        for (int waited = 0; outcomes.size() < count && waited < 20000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
    }

    WebSprite* addSprite(const std::string& path) {
        auto* sprite = WebSprite::node(base + path, this);
        sprite->setContentSize({100, 80});
        return add(sprite);
    }

    static std::optional<std::string> written(const std::string& path) {
        return FileUtils::read(FileUtils::writablePath() + path);
    }

    void fileDownloadComplete(const std::string& url, const std::string& path) override {
        // Cuts `base` off, because the port changes from run to run.
        outcomes.push_back(url.substr(base.size()) + " in " + path);
    }
    void fileDownloadError(const std::string& url, const std::string&, int status) override {
        outcomes.push_back(fmt::format("{} failed {}", url.substr(base.size()), status));
    }
    void onWebSpriteLoaded(WebSprite*) override { outcomes.emplace_back("loaded"); }
    void onWebSpriteFailed(WebSprite*) override { outcomes.emplace_back("failed"); }

    std::string base;
    // Has no lock, so the delegate calls must arrive on the thread that runs the frames.
    std::vector<std::string> outcomes;
    // Atomic because the server's thread counts while the test reads.
    std::atomic<int> imageRequests = 0;

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST_F(DownloadsTest, OnlyAWholeFileInsideTheFolderCountsAsComplete) {
    serve();
    auto* downloads = add(FileDownloadController::controller(this));
    // A plain file named "file" makes it impossible to create the folder for "file/blocked".
    ASSERT_TRUE(FileDownloadController::writeFile("file", "in the way"));
    downloads->download(base + "/text1", "a/b/first", 4);
    downloads->download(base + "/text1", "second");
    downloads->download(base + "/text2", "short", 5);
    downloads->download(base + "/text3", "file/blocked");
    downloads->download(base + "/text4", "a/../escaped");
    downloads->download(base + "/text5", FileUtils::writablePath() + "absolute");
    downloads->download(base + "/missing", "missing");
    // Seven requests give six outcomes: the second one for /text1 is dropped while the first is
    // under way. Status 200 with a failure means that the transfer worked but the size was wrong
    // (4 bytes, not 5) or the file could not be written. Status 0 marks paths refused before any
    // reply, even though both would end up inside the folder.
    awaitOutcomes(6);

    EXPECT_THAT(outcomes, UnorderedElementsAre("/text1 in a/b/first", "/text2 failed 200", "/text3 failed 200",
                                               "/text4 failed 0", "/text5 failed 0", "/missing failed 404"));
    EXPECT_EQ(written("a/b/first"), "text");
    for (const char* path : {"second", "short", "escaped", "absolute", "missing"}) EXPECT_FALSE(written(path)) << path;
}

TEST_F(DownloadsTest, TheTimestampIsSentButNotReported) {
    serve();
    auto* downloads = add(FileDownloadController::controller(this));
    downloads->setAppendTs(true);
    const int64_t now = nowMs();
    // This path merely contains `_ts_` and has no query, so the stamp must follow a "?"; the next
    // URL has one and needs "&".
    downloads->download(base + "/text_ts_", "plain");
    downloads->download(base + "/text?v=1", "query");
    awaitOutcomes(2);
    EXPECT_THAT(outcomes, UnorderedElementsAre("/text_ts_ in plain", "/text?v=1 in query"));
    EXPECT_EQ(written("plain"), fmt::format("/text_ts_?_ts_={}", now));
    EXPECT_EQ(written("query"), fmt::format("/text?v=1&_ts_={}", now));
}

TEST_F(DownloadsTest, TwoWebSpritesCauseOneDownloadThatIsCachedAcrossARestart) {
    // Runs in a child process, which ends without destructors. What the second half finds must
    // therefore be on disk before _Exit(), and the 1.1 seconds of frames are the last chance to
    // write it.
    const auto firstRun = [this] {
        serve();
        add(WebSpriteController::controller());
        addSprite("/banner.png");
        addSprite("/banner.png");
        awaitOutcomes(2);
        seconds(1.1f);
        std::cerr << fmt::format("{} after {} request", fmt::join(outcomes, " "), imageRequests.load());
        std::_Exit(0);
    };
    EXPECT_EXIT(firstRun(), testing::ExitedWithCode(0), "loaded loaded after 1 request");

    // Nobody serves this process, and it has not seen the cache before.
    add(WebSpriteController::controller());
    const Node* sprite = build(R"(<webSprite width="100" height="80" imgUrl=")" + base + R"(/banner.png"/>)");
    // No frame has run since the build, so the picture came straight from the cache. The 4 by 2
    // image fills 100 by 80, whatever its proportions.
    ASSERT_EQ(sprite->getChildrenCount(), 1);
    EXPECT_EQ(sprite->getChildren().front()->boundingBox(), sprite->bounds());
}

TEST_F(DownloadsTest, ACachedFileThatIsGoneIsFetchedAgainAndWhatIsNoImageIsNotCached) {
    serve();
    add(WebSpriteController::controller());
    addSprite("/banner.png");
    awaitOutcomes(1);
    // The index still names the file, so a hit there is not enough: the file itself must exist.
    std::filesystem::remove_all(FileUtils::writablePath() + "webSpriteTemp");
    addSprite("/banner.png");
    awaitOutcomes(2);
    EXPECT_EQ(imageRequests, 2);
    // A picture is kept for a day, to the second.
    const std::string banner = base + "/banner.png";
    // Goes to the last millisecond of the second in which the entry expires. It is still valid
    // there, and one millisecond later it is not.
    skip((nowMs() / 1000 + 86400) * 1000 + 999 - nowMs());
    EXPECT_NE(CacheManager::sharedManager()->get(banner), "");
    skip(1);
    EXPECT_EQ(CacheManager::sharedManager()->get(banner), "");

    addSprite("/missing.png");
    // This one arrives with status 200, but its content is the word "text", which is no picture.
    addSprite("/text.png");
    awaitOutcomes(4);
    EXPECT_THAT(outcomes, ElementsAre("loaded", "loaded", "failed", "failed"));
    EXPECT_EQ(CacheManager::sharedManager()->get(base + "/text.png"), "");
    // Dropped without a word: a server's reply is no fault of the game.
    for (const auto& entry : std::filesystem::directory_iterator(FileUtils::writablePath() + "webSpriteTemp")) {
        EXPECT_EQ(entry.path().filename().string().find("text_"), std::string::npos);
    }
}

TEST_F(DownloadsTest, CacheDropsTheLeastRecentlyUsedAndTheExpired) {
    CacheManager cache;
    const int64_t now = nowMs() / 1000;
    for (size_t i = 0; i < CacheManager::kCapacity; ++i) cache.put(std::to_string(i), "file", now);
    // Reading renews an entry just as replacing does, so "2" is the oldest when "new" needs room.
    cache.get("0");
    cache.put("1", "replaced", now + 1);
    cache.put("new", "file", now);
    EXPECT_EQ(cache.get("2"), "");
    for (const char* key : {"0", "3", "new"}) EXPECT_EQ(cache.get(key), "file") << key;
    // One second on, entries that expire at `now` are gone, while "1" lasts until `now + 1`.
    skip(1000);
    EXPECT_EQ(cache.get("0"), "");
    EXPECT_EQ(cache.get("1"), "replaced");
}

TEST_F(DownloadsTest, CacheIndexHasThreeLinesAnEntryWhateverTheKeys) {
    CacheManager cache;
    cache.put("b", "second", 4000000000);
    // The line break in this key would shift the lines after it, so the entry must be left out of
    // the index.
    cache.put("a\nx", "forged", 1);
    cache.put("a", "first", 5);
    cache.flush();
    EXPECT_EQ(written("cacheEntries.dat"), "a\nfirst\n5\nb\nsecond\n4000000000\n");
    EXPECT_EQ(CacheManager().get("b"), "second");
}

}  // namespace
}  // namespace dugout
