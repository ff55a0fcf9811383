/*
 * Checks how JSON values are read and refused, and how files are written and looked up in
 * temporary folders. The package path and resource folder are state shared by the whole process,
 * so the test that changes them sets them again at its end.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/file/FileUtils.h"
#include "engine/file/JSONNode.h"
#include "tests/support/engine/TempFolder.h"

namespace dugout {
namespace {

TEST(JSONNode, KeepsMemberOrderAndOutlivesItsRoot) {
    // The parsed root is a temporary that is gone after this statement, so inner must keep its
    // data alive by itself. "z" stands before "a" to tell the written order from a sorted one.
    const JSONNode inner = JSONNode::parse(R"({"inner": {"z": 1, "a": 2}})").value()["inner"];
    std::string seen;
    for (const JSONNode& member : inner) seen += member.name() + member.asString();
    EXPECT_EQ(seen, "z1a2");
}

TEST(JSONNode, ReadsScalarsAsTheirNeighbours) {
    const JSONNode root = JSONNode::parse(R"({"t": 1772420400123, "n": null, "f": 2.5, "big": 1e300})").value();
    // Too large for 32 bits, so a detour through int would show.
    EXPECT_EQ(root["t"].asLong(), 1772420400123);
    EXPECT_TRUE(root["t"].asBool());
    EXPECT_EQ(root["n"].asString(), "null");
    EXPECT_EQ(root["n"].asInt(), 0);
    EXPECT_FALSE(root["n"].asBool());
    EXPECT_EQ(root["f"].asInt(), 2);
    EXPECT_EQ(root["f"].asString(), "2.5");
    // Out of range is clamped to the largest int, where a plain cast would be undefined.
    EXPECT_EQ(root["big"].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(root.getInt("absent", 7), 7);
}

TEST(JSONNode, RefusesWhatIsMissingMistypedOrTooDeep) {
    const JSONNode root = JSONNode::parse(R"({"text": "x", "list": []})").value();
    EXPECT_THROW(root["absent"], JSONError);
    EXPECT_THROW(root["text"].asInt(), JSONError);
    EXPECT_THROW(root["list"].asString(), JSONError);
    EXPECT_THROW(root["list"].at(0), JSONError);
    // An empty list counts as not filled, and this look-up reports so without throwing.
    EXPECT_FALSE(root.findFilled("list"));
    EXPECT_FALSE(JSONNode::parse("<html>"));
    // The brackets are balanced, so only their depth can be the ground for refusal.
    EXPECT_FALSE(JSONNode::parse(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(FileUtils, AWriteIsPrivateAndWholeOrLeavesNothing) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const std::string path = folder.path() + "a/b/file";
    // The explicit length carries the zero byte; a plain literal would stop after "x". Neither a
    // nor a/b exists yet, so the write has to create them.
    ASSERT_TRUE(FileUtils::write(path, std::string_view("x\0y", 3)));
    EXPECT_EQ(FileUtils::read(path), std::string("x\0y", 3));
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    EXPECT_FALSE(FileUtils::write(folder.path() + "a/b", "a folder is in the way"));
    // Only the folder b may be in a: the failed write must leave no partial file beside its
    // target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() + "a"), {}), 1);
}

TEST(FileUtils, TheResolutionFolderComesBeforeThePackage) {
    const TempFolder package;
    // Each file holds its own name, so what is read tells which one was found.
    for (const char* name : {"both", "hd/both", "common"}) FileUtils::write(package.path() + name, name);
    const std::string before = FileUtils::packagePath();
    FileUtils::setPackagePath(package.path());
    FileUtils::setResourceDirectory("hd");
    EXPECT_EQ(FileUtils::read(FileUtils::fullPath("both")), "hd/both");
    EXPECT_EQ(FileUtils::read(FileUtils::fullPath("common")), "common");
    // The checks above are EXPECT, not ASSERT, so this is reached even when one of them fails.
    FileUtils::setPackagePath(before);
    FileUtils::setResourceDirectory("");
}

}  // namespace
}  // namespace dugout
