/*
 * Runs ResUnpackController on a package file built on the spot, a zip that holds the resource zip.
 * A test writes it with package(), then unpack() steps frames until the worker's end is told
 * through MsgManager, where process() notes progress and counts the endings. The outcome is read
 * from the writable folder and from checkUnpack(), which holds after a successful run has left its
 * marker file.
 */
#include <chrono>
#include <thread>

#include <minizip/zip.h>

#include "AppContext.h"
#include "controller/startup/ResUnpackController.h"
#include "engine/file/FileUtils.h"
#include "tests/support/kiv/LayoutTest.h"
#include "tests/support/shell/MemoryShell.h"

namespace dugout {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The application package holds "assets/resPack_iphonehd.zip", made of the entries that a test gives.
class ResUnpackTest : public LayoutTest, public MsgListenerProtocol {
protected:
    ResUnpackTest() {
        shell.packageFile = writable("package.apk");
        MsgManager::getInstance()->subscribe({MsgId::kResUnpackProgress, MsgId::kResUnpackFinished}, this,
                                             &ResUnpackTest::process);
    }
    // MsgManager outlives the fixture, so a subscription left behind would call into a destroyed
    // object.
    ~ResUnpackTest() override { MsgManager::getInstance()->unsubscribeAll(this); }

    static std::string writable(const std::string& name) { return FileUtils::writablePath() + name; }

    // Entries are stored as they are, so that a test can find and change their headers.
    static std::string zip(const Entries& entries) {
        // Pack and package share this temporary path: the pack's bytes are read back and the file
        // is removed before package() builds the outer zip.
        const std::string path = writable("made.zip");
        zipFile file = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            zipOpenNewFileInZip(file, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(file, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(file);
        }
        zipClose(file, nullptr);
        std::string bytes = FileUtils::read(path).value();
        std::remove(path.c_str());
        return bytes;
    }

    void package(const std::string& pack) {
        FileUtils::write(shell.packageFile, zip({{"assets/resPack_iphonehd.zip", pack}}));
    }

    // Claims one byte more for each stored entry than it holds, in both of its headers.
    static std::string lengthened(std::string zipBytes) {
        // The offsets lead to the low byte of the unpacked size, in the local header and in the
        // central directory. The packed size stays as it is, so 5 stored bytes claim to be 6.
        for (const auto& [signature, offset] : {std::pair{"PK\3\4", 22}, std::pair{"PK\1\2", 24}}) {
            for (size_t at = zipBytes.find(signature); at != std::string::npos; at = zipBytes.find(signature, at + 4)) {
                ++zipBytes[at + offset];
            }
        }
        return zipBytes;
    }

    // Runs frames until the end is told. The worker takes real time, which the stepped clock does not.
    ResUnpackController* unpack() {
        ResUnpackController* controller = add(ResUnpackController::controller());
        // If the worker hangs, the loop ends after ten seconds and the check of finished fails,
        // instead of the test running forever.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (finished == 0 && std::chrono::steady_clock::now() < limit) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Two further frames give a repeated ending the chance to show, as the tests expect
        // finished to be exactly 1.
        frames(2);
        return controller;
    }

    void process(const Msg& msg) override {
        if (msg.id == MsgId::kResUnpackFinished) ++finished;
        if (msg.id != MsgId::kResUnpackProgress) return;
        const auto& progress = msg.as<ProgressMsg>();
        // A repeat of the last pair is skipped, so the list holds the steps of progress, not one
        // entry for each message.
        if (progresses.empty() || progresses.back() != std::pair{progress.loaded, progress.total}) {
            progresses.emplace_back(progress.loaded, progress.total);
        }
    }

    MemoryShell shell;
    std::vector<std::pair<int, int>> progresses;
    int finished = 0;
};

TEST_F(ResUnpackTest, APackIsUnpackedOnceAndTellsOfItsProgress) {
    package(zip({{"a.png", "A"}, {"ui/b.xml", "BB"}, {"ui/deep/c.lua", "CCC"}}));
    unpack();
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(progresses.empty());
    EXPECT_EQ(progresses.back(), std::pair(3, 3));
    EXPECT_EQ(FileUtils::read(writable("ui/deep/c.lua")), "CCC");
    EXPECT_EQ(FileUtils::read(writable("unpack_iphonehd.dat")), "OK");
    EXPECT_FALSE(FileUtils::exists(writable("resPack_iphonehd.zip"))) << "the copy of the pack is deleted";
    EXPECT_TRUE(ResUnpackController::checkUnpack());

    // The marker is enough: the end comes at the next frame, and nothing is read.
    std::remove(writable("a.png").c_str());
    finished = 0;
    progresses.clear();
    ResUnpackController* again = add(ResUnpackController::controller());
    frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(progresses.empty());
    EXPECT_EQ(again->getUnpackState(), ResUnpackController::kNotStarted);
    EXPECT_FALSE(FileUtils::exists(writable("a.png")));
}

TEST_F(ResUnpackTest, AFailedUnpackingLeavesNoMarkerSoTheNextLaunchTriesAgain) {
    struct Case {
        const char* what;
        std::string pack;
        bool packaged;
    };
    // In the third case a good entry comes first; having read it must not be enough to earn the
    // marker.
    const std::vector<Case> cases = {
        {"no pack in the package", "", false},
        {"a pack that is no zip", "not a zip", true},
        {"a name that leaves the folder", zip({{"ok.txt", "1"}, {"../escaped.txt", "2"}}), true},
        {"an absolute name", zip({{"/tmp/escaped.txt", "2"}}), true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Without the pack, the package is still a valid zip with another entry, so the missing
        // pack is its one fault.
        if (each.packaged)
            package(each.pack);
        else
            FileUtils::write(shell.packageFile, zip({{"assets/other.zip", "x"}}));
        finished = 0;
        // Removing the controller keeps it out of the next case's frames and messages.
        unpack()->removeFromParent();
        // The ending is told on failure too, so whoever waits for it is not stuck.
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(ResUnpackController::checkUnpack());
        EXPECT_FALSE(FileUtils::exists(writable("../escaped.txt")));
        EXPECT_FALSE(FileUtils::exists("/tmp/escaped.txt"));
    }
}

TEST_F(ResUnpackTest, AnEntryReadShortIsNotWrittenAndTheBoxTellsWhere) {
    package(lengthened(zip({{"short.txt", "12345"}})));
    unpack();
    EXPECT_EQ(finished, 1);
    // The read yields 5 of the claimed 6 bytes, which counts as an error rather than as a shorter
    // file.
    EXPECT_FALSE(FileUtils::exists(writable("short.txt")));
    EXPECT_FALSE(ResUnpackController::checkUnpack());
    const auto diagnostics = takeDiagnostics();
    ASSERT_EQ(diagnostics.size(), 1U);
    EXPECT_THAT(diagnostics[0], testing::HasSubstr("controller/ResUnpackController"));
}

}  // namespace
}  // namespace dugout
