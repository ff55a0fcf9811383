/*
 * Tests the list of resource files still to be downloaded and the unpacking of downloaded packs.
 * ResUpdateList merges a server's list into what was left unfinished and keeps the result in a
 * file of the writable folder; storedUrls() reads that file into a new list, so it shows what a
 * restart would find, not what memory holds. ResPack unpacks a zip from the same folder, where a
 * failure must leave no files. The last tests feed changed bytes from Damage to both readers.
 */
#include <filesystem>

#include <minizip/zip.h>

#include "AppContext.h"
#include "core/ResPack.h"
#include "core/ResUpdateList.h"
#include "engine/file/FileUtils.h"
#include "kiv/http/Url.h"
#include "tests/support/engine/Damage.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResUpdateTest : public ModelTest {
protected:
    ResUpdateTest() {
        AppContext::sharedContext()->setResType(ResType::Full);
        // The writable folder lies one level inside the temporary one, so filesOnDisk() also finds
        // a file that was written through "../".
        FileUtils::setWritablePath(folder.path() + "writable/");
        std::filesystem::create_directories(FileUtils::writablePath());
    }

    static Reply file(const std::string& name, const std::string& ver = "1", int priority = 3, int size = 1) {
        return Reply().text("filename", name).text("ver", ver).set("priority", priority).set("filesize", size);
    }

    static Reply resList(const std::string& version, const std::vector<Reply>& files) {
        return Reply().text("version", version).text("urlStorage", "https://s").list("files", files);
    }

    // What the next launch would download, in order.
    static std::vector<std::string> storedUrls() {
        std::vector<std::string> urls;
        // Popping alone does not change the stored file, so a test can call this again between its
        // steps.
        for (ResUpdateList list; !list.empty(); list.popFront()) urls.push_back(list.frontUrl());
        return urls;
    }

    // Entries are stored as they are, unless deflated, so a test can find and damage their bytes.
    static std::string makeZip(const std::vector<std::pair<std::string, std::string>>& entries, int method = 0) {
        const std::string path = FileUtils::writablePath() + "pack.zip";
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, method ? 6 : 0);
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return FileUtils::read(path).value();
    }

    std::vector<std::string> filesOnDisk() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file()) names.push_back(entry.path().string().substr(folder.path().size()));
        }
        return names;
    }

    TempFolder folder;
};

TEST_F(ResUpdateTest, UnfinishedFilesJoinTheNextListUnlessItHasThemAsNew) {
    ResUpdateList list;
    list.sync(resList("1", {file("a", "3"), file("b", "9"), file("z/c", "3", 1)}));
    // The front is z/c, as the lowest priority number goes first. It failed, yet it comes back
    // with the next list.
    list.failFront();
    // a moves from 3 to 5, but b stays at its unfinished 9: as text, 10 sorts before 9. Names
    // differ by case, so A is a file of its own, last with priority 4.
    list.sync(resList("2", {file("b", "10"), file("a", "5"), file("A", "5", 4)}));
    EXPECT_THAT(storedUrls(), ElementsAre("https://s/3/z/c", "https://s/5/a", "https://s/9/b", "https://s/5/A"));

    list.sync(resList("2", {file("d")}).text("urlStorage", "https://other"));
    EXPECT_EQ(storedUrls().size(), 4U) << "the same version brings nothing new";
    EXPECT_EQ(list.getUrlStorage(), "https://s");

    // overwrite drops the four waiting files even though the version is unchanged. The sizes,
    // 1048575 + 1, make exactly one megabyte of 1024 * 1024 bytes.
    list.sync(resList("2", {file("d", "1", 3, 1048575), file("e")}).set("overwrite", "true"));
    EXPECT_THAT(storedUrls(), ElementsAre("https://s/1/d", "https://s/1/e"));
    EXPECT_EQ(list.getTotalMegaBytes(), 1);
}

TEST_F(ResUpdateTest, AListFromNothingBringsAgainOnlyWhatWasNotDownloadedAtItsVersion) {
    ResUpdateList list;
    list.sync(resList("1", {file("a", "3"), file("b", "3"), file("c", "3")}));
    list.finishFront();
    list.setVersion(ResUpdateList::kNoVersion);
    // Saves at once that a was downloaded at 3, for next to read from the file; flush(false) could
    // put it off.
    list.flush(true);

    ResUpdateList next;
    // a at 3 is already there and is left out, b was not finished, and c has moved to 4. In the
    // list after this a comes again, since 5 is not the version downloaded.
    next.sync(resList("2", {file("a", "3"), file("b", "3"), file("c", "4")}));
    EXPECT_THAT(storedUrls(), ElementsAre("https://s/3/b", "https://s/4/c"));
    next.sync(resList("3", {file("a", "5")}));
    EXPECT_THAT(storedUrls(), ElementsAre("https://s/5/a", "https://s/3/b", "https://s/4/c"));

    next.finishFront();
    next.sync(resList("3", {file("a", "5")}).set("overwrite", "true"));
    EXPECT_THAT(storedUrls(), ElementsAre("https://s/5/a")) << "starting over forgets what was downloaded";
}

TEST_F(ResUpdateTest, ProgressIsSavedEveryFifthFileAndACutEntryIsDropped) {
    ResUpdateList list;
    EXPECT_TRUE(list.isFirst());
    list.setFirst(false);
    list.sync(resList("1", {file("a"), file("b"), file("c"), file("d"), file("e"), file("f"), file("g")}));
    // The first four rounds leave seven files stored; the fifth writes the list, with 7 - 5 = 2
    // left. A stop in between costs at most four files fetched again.
    for (const size_t stored : {7, 7, 7, 7, 2}) {
        list.popFront();
        list.flush(false);
        EXPECT_EQ(storedUrls().size(), stored);
    }

    const std::string path = FileUtils::writablePath() + "resUpdateList_IPHONE_RETINA_v2.dat";
    const std::string text = FileUtils::read(path).value();
    EXPECT_EQ(text, "1\nhttps://s\n0\n[wait]\n3\nf\n1\n1\n3\ng\n1\n1\n[fail]\n");
    // A file takes four lines, priority and name first. The cut leaves g with its priority alone,
    // so g is dropped and the complete f stays.
    FileUtils::write(path, text.substr(0, text.find("g\n")));
    EXPECT_THAT(storedUrls(), ElementsAre("https://s/1/f"));

    // A storage address without encryption voids the whole file: it reads as version 0 with no
    // files.
    FileUtils::write(path, KivUtils::replaceAll(text, "https:", "http:"));
    EXPECT_THAT(storedUrls(), IsEmpty());
    EXPECT_EQ(ResUpdateList().getVersion(), "0");
}

TEST_F(ResUpdateTest, AnUnsafeListIsRefusedWhole) {
    ResUpdateList list;
    list.sync(resList("1", {file("kept")}));
    // Each list has a new version, so it would be taken over if it passed. Line breaks matter
    // because the stored file is made of lines: the name with breaks in it would be read back as
    // file a followed by a second one, x, with priority 4.
    for (const Reply& unsafe : {
             resList("2", {file("a"), file("/etc/x")}),
             resList("2", {file("a/../../x")}),
             resList("2", {file("a\n1\n1\n4\nx")}),
             resList("2", {file("a", "1\n4")}),
             resList("2\nhttps://other", {}),
             resList("2", {}).text("urlStorage", "http://example.org"),
             resList("2", {Reply()}).set("overwrite", "true"),
         }) {
        EXPECT_THROW(list.sync(unsafe), JSONError) << unsafe.str();
        // sync() threw, and saving now shows that the list in memory was left unchanged too, not
        // just its file.
        list.flush(true);
        EXPECT_EQ(list.getVersion(), "1");
        EXPECT_THAT(storedUrls(), ElementsAre("https://s/1/kept"));
    }
}

TEST_F(ResUpdateTest, APackIsUnpackedInPlaceAndDeleted) {
    EXPECT_TRUE(ResPack::isPack("photo.zip"));
    EXPECT_FALSE(ResPack::isPack("a.zip/b.zipper.png"));

    // The folder entry makes no file of its own, while an entry of zero bytes does.
    makeZip({{"photo/", ""}, {"photo/a.png", "picture"}, {"empty", ""}});
    EXPECT_TRUE(ResPack::unzipFile("pack.zip"));
    EXPECT_THAT(filesOnDisk(), testing::UnorderedElementsAre("writable/photo/a.png", "writable/empty"));
    EXPECT_EQ(FileUtils::read(FileUtils::writablePath() + "photo/a.png"), "picture");
}

TEST_F(ResUpdateTest, ABadPackFailsAndWritesNothing) {
    // The good entry comes first, so unpacking that wrote as it went would leave a file named good
    // behind.
    const auto afterAGoodEntry = [](const std::string& name, const std::string& bytes) {
        return makeZip({{"good", "fine"}, {name, bytes}});
    };
    const std::string whole = afterAGoodEntry("b", "content");
    // The size stands behind the packed size, in the entry's header and in the directory.
    const std::string sizes("\7\0\0\0\7\0\0\0", 8);
    // The 7 bytes of content now claim to unpack to 9, which is octal 11. The length 8 is given
    // because the text contains zero bytes, which would end it early.
    const std::string longer("\7\0\0\0\11\0\0\0", 8);
    // CONTENT keeps the length, so the checksum has to tell the difference. The absolute name
    // points into the temporary folder, where filesOnDisk() would find the file.
    const std::pair<const char*, std::string> packs[] = {
        {"no zip", "<html>"},
        {"cut off", whole.substr(0, whole.size() / 2)},
        {"damaged", KivUtils::replaceAll(whole, "content", "CONTENT")},
        {"short entry", KivUtils::replaceAll(whole, sizes, longer)},
        {"huge entry", afterAGoodEntry("b", std::string(ResPack::kMaxEntryBytes + 1, 'x'))},
        {"parent", afterAGoodEntry("../settings", "x")},
        {"absolute", afterAGoodEntry(folder.path() + "settings", "x")},
        {"line break", afterAGoodEntry("a\nb", "x")},
    };
    for (const auto& [fault, bytes] : packs) {
        FileUtils::write(FileUtils::writablePath() + "pack.zip", bytes);
        EXPECT_FALSE(ResPack::unzipFile("pack.zip")) << fault;
        // No files at all means that the bad pack itself is gone as well.
        EXPECT_THAT(filesOnDisk(), IsEmpty()) << fault;
    }
}

TEST_F(ResUpdateTest, ADamagedListFileKeepsOnlyWhatIsSafeToFetch) {
    ResUpdateList list;
    list.setFirst(false);
    list.sync(resList("7", {file("a", "1", 1, 10), file("photo/b.zip", "2", 2, 20), file("c", "3", 3, 30)}));
    list.failFront();
    list.flush(true);
    const std::string path = FileUtils::writablePath() + "resUpdateList_IPHONE_RETINA_v2.dat";
    const std::string whole = FileUtils::read(path).value();
    FileUtils::write(path, KivUtils::replaceAll(whole, "\nc\n", "\n../../c\n"));
    EXPECT_THAT(storedUrls(), ElementsAre("https://s/2/photo/b.zip"));

    for (uint64_t seed : Damage::seeds()) {
        Damage damage(path, seed);
        for (int round = 0; round < 300; ++round) {
            const auto [how, bytes] = damage.next(whole, 1 + round % 3);
            SCOPED_TRACE(fmt::format("seed {}, round {}: {}", damage.seed(), round, how));
            FileUtils::write(path, bytes);
            ResUpdateList read;
            // A changed file may read as nothing, which is version 0, but a storage address that
            // is accepted has to be one that Url calls confidential.
            EXPECT_TRUE(read.getVersion() == "0" || Url::isConfidential(read.getUrlStorage())) << read.getUrlStorage();
            // The limit ends the loop if popFront() should fail to shorten the list; the check
            // after the loop then fails.
            for (int files = 0; !read.empty() && files < 1000; ++files, read.popFront()) {
                EXPECT_TRUE(ResPack::isSafeName(read.front().filename)) << read.front().filename;
                EXPECT_TRUE(read.frontUrl().starts_with(read.getUrlStorage() + "/")) << read.frontUrl();
            }
            EXPECT_TRUE(read.empty());
        }
    }
}

TEST_F(ResUpdateTest, ADamagedPackWritesAllOfItOrNothing) {
    const std::string whole =
        makeZip({{"photo/", ""}, {"photo/a.png", std::string(3000, 'a') + "picture"}, {"b.xml", "<ui/>"}}, Z_DEFLATED);
    for (uint64_t seed : Damage::seeds()) {
        Damage damage("pack.zip", seed);
        for (int round = 0; round < 200; ++round) {
            const auto [how, bytes] = damage.next(whole, 1 + round % 3);
            SCOPED_TRACE(fmt::format("seed {}, round {}: {}", damage.seed(), round, how));
            FileUtils::write(FileUtils::writablePath() + "pack.zip", bytes);
            if (ResPack::unzipFile("pack.zip")) {
                // Damage to what names or dates an entry may go unseen; its bytes are checked.
                EXPECT_EQ(FileUtils::read(FileUtils::writablePath() + "b.xml").value_or("<ui/>"), "<ui/>");
                for (const std::string& name : filesOnDisk()) EXPECT_TRUE(name.starts_with("writable/")) << name;
            } else {
                EXPECT_THAT(filesOnDisk(), IsEmpty());
            }
            // A successful round leaves files behind, which would make the check for an empty
            // folder fail in a later round.
            std::filesystem::remove_all(FileUtils::writablePath());
            std::filesystem::create_directories(FileUtils::writablePath());
        }
    }
}

}  // namespace
}  // namespace dugout
