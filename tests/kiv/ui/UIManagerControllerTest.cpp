/*
 * Checks that version files, which hold a name and its version on alternating lines, are read from
 * the writable folder first and from the package otherwise.
 */
#include "engine/file/FileUtils.h"
#include "kiv/ui/UIManagerController.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using Versions = UIManagerController::Versions;

TEST(UIManagerControllerTest, VersionFilesAreReadInPairsAndFallBackToThePackage) {
    TempFolder folder;
    FileUtils::setWritablePath(folder.path() + "writable/");
    FileUtils::setPackagePath(folder.path() + "package/");
    const std::string packaged = "textureAtlas_qor.dat";
    FileUtils::write(folder.path() + "package/" + packaged, "pack/a.png\n1\n");
    // The packaged file is found although it lies there without the iphonehd folder.
    EXPECT_EQ(UIManagerController::readVersions("iphonehd/" + packaged), (Versions{{"pack/a.png", "1"}}));

    // The later version of a wins, the unpaired last line is dropped, and nothing is merged in
    // from the package.
    FileUtils::write(FileUtils::writablePath() + "iphonehd/" + packaged, "a\n3\nb\n4\na\n5\nodd\n");
    EXPECT_EQ(UIManagerController::readVersions("iphonehd/" + packaged), (Versions{{"a", "5"}, {"b", "4"}}));

    // An empty version still gets its line, or later pairs would shift.
    UIManagerController::writeVersions("file_qor.dat", {{"x.png", "2"}, {"y.wav", ""}});
    EXPECT_EQ(FileUtils::read(FileUtils::writablePath() + "file_qor.dat"), "x.png\n2\ny.wav\n\n");
    EXPECT_EQ(UIManagerController::readVersions("file_qor.dat"), (Versions{{"x.png", "2"}, {"y.wav", ""}}));
    EXPECT_TRUE(UIManagerController::readVersions("file_none.dat").empty());
}

}  // namespace
}  // namespace dugout
