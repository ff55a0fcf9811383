/*
 * Checks the text, time, format, path, zip and folder helpers, mostly through tables of input and
 * expected result. Korean texts and an emoji stand among the inputs because the helpers must count
 * characters and not bytes. The file tests work in the writable folder and look at what is left on
 * disk after a failure as well as after a success.
 */
#include <ctime>
#include <filesystem>
#include <tuple>

#include <minizip/zip.h>

#include "kiv/util/KivUtils.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout::KivUtils {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using KivUtilsTest = LayoutTest;

TEST_F(KivUtilsTest, SplitsAndJoins) {
    // Empty parts are kept at the front and in the middle but dropped at the end, which is why the
    // trailing comma that joinList leaves does no harm.
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split("", ','), IsEmpty());
    // A backslash followed by n breaks a line just as a real line break does.
    EXPECT_THAT(getLines("가\\n나\n다"), ElementsAre("가", "나", "다"));
    EXPECT_EQ(joinList(std::vector{3, 1}, ','), "3,1,");
}

TEST_F(KivUtilsTest, ShapesText) {
    // trim changes its argument: it cuts the trailing spaces from padded and returns a copy
    // without the leading ones. The row that reads padded must therefore come after the trim row,
    // as a braced list is evaluated in order.
    std::string padded = " a b  ";
    // The width of makeMultiLine is no hard limit: lines break at spaces only, so "aa bb" fits a
    // width of 4. Times are in milliseconds: 86399999 is one short of a day, and from a full day
    // on the given format gives way to a count of days.
    const std::pair<std::string, std::string> cases[] = {
        {makeMultiLine("aa bb cc dd e", 4), "aa bb\ncc dd\ne"},
        {makeMultiLine("unbroken", 3), "unbroken"},
        {substr("가a나다", 1, 2), "a나"},
        {substr("가나다", 1, 0), "나"},
        {substr("가나다", 2, 9), "다"},
        {substr("가나다", 3, 1), ""},
        {substr("\xEA\xB0", 0, 1), "\xEA\xB0"},
        {addCommas(1234567), "1,234,567"},
        {addCommas(-123), "-123"},
        {addCommas(-123456), "-123,456"},
        {getRemainTimeStr(-5, "%02d:%02d:%02d"), "00:00:00"},
        {getRemainTimeStr(86399999, "%d시간 %d분"), "23시간 59분"},
        {getRemainTimeStr(3600000, "%02d:%02d:%02d"), "01:00:00"},
        {getRemainTimeStr(86400000, "%d"), "1일"},
        {trim(padded, " "), "a b"},
        {padded, " a b"},
        {toUpper("a가z"), "A가Z"},
        {getFilename("a/b/c.png"), "c.png"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Finds the namespace's own strlen, which counts 3 characters where the C function would count
    // 8 bytes.
    EXPECT_EQ(strlen("가a😀"), 3);
}

TEST_F(KivUtilsTest, TellsTheTimeOfDayOfAMoment) {
    for (const auto& [hour, minute, second, expected] :
         {std::tuple{21, 40, 59, "21:40"}, std::tuple{0, 5, 0, "00:05"}, std::tuple{9, 0, 1, "09:00"}}) {
        std::tm local{.tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = 30, .tm_mon = 11, .tm_year = 126};
        // Lets mktime work out daylight saving for the date, so the test holds in any time zone.
        local.tm_isdst = -1;
        // The extra 999 ms must not round 21:40:59 up to 21:41.
        EXPECT_EQ(getClockStr(int64_t{std::mktime(&local)} * 1000 + 999), expected);
    }
}

TEST_F(KivUtilsTest, FormatsWithoutABound) {
    EXPECT_EQ(format("%+03d %lld %.2f%% %-3s|", 7, int64_t{1} << 40, 1.256f, "a"), "+07 1099511627776 1.26% a  |");
    std::string longText(500, 'x');
    EXPECT_EQ(format("%s!", longText), longText + "!");
}

TEST_F(KivUtilsTest, LeavesConversionsThatItCannotFillAsText) {
    for (std::string hostile : {"%s", "%n", "%f", "%*d", "%1$d", "%99999999d", "%"}) {
        EXPECT_EQ(format(hostile, 7), hostile);
        expectDiagnostic("nothing to fill");
    }
    // The first conversion uses up the only argument, so the second stays as text.
    EXPECT_EQ(format("%d %d", 7), "7 %d");
    expectDiagnostic("nothing to fill");
}

TEST_F(KivUtilsTest, PathsFromOutsideStayInsideTheirFolder) {
    AppContext* app = AppContext::sharedContext();
    EXPECT_EQ(app->getFullResPath("photo/a..b.png"), FileUtils::writablePath() + "iphonehd/photo/a..b.png");
    // Two dots are refused only as a whole path component, even where the path would end up
    // inside, as in "a/..".
    for (std::string name : {"", "null", "/etc/passwd", "..", "../x", "a/../../x", "a/.."}) {
        EXPECT_EQ(app->getFullResPath(name), "") << name;
    }
    // The explicit length keeps the zero byte and the x behind it in the string.
    EXPECT_FALSE(isSafeRelativePath(std::string("..\0x", 4)));
}

TEST_F(KivUtilsTest, UnzipReportsFailureAndLeavesNoPartialFile) {
    const std::string zipPath = FileUtils::writablePath() + "pack.zip";
    const std::string content = std::string(10000, 'a') + "end";
    zipFile zip = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
    // Method 0 stores the entry uncompressed, so its text can be found and altered in the archive
    // below.
    zipOpenNewFileInZip(zip, "entry", nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipWriteInFileInZip(zip, content.data(), content.size());
    zipClose(zip, nullptr);

    const std::string out = FileUtils::writablePath() + "out/deep/file";
    EXPECT_FALSE(unzip(zipPath, "ENTRY", out));
    EXPECT_FALSE(unzip(zipPath + "x", "entry", out));
    // The replacement has the same length, so the archive's structure holds and only the checksum
    // fails, which shows once the whole entry has been read.
    FileUtils::write(zipPath + ".damaged", replaceAll(*FileUtils::read(zipPath), "aend", "bend"));
    EXPECT_FALSE(unzip(zipPath + ".damaged", "entry", out));
    EXPECT_FALSE(FileUtils::exists(out));

    EXPECT_TRUE(unzip(zipPath, "entry", out));
    EXPECT_EQ(FileUtils::read(out), content);
}

TEST_F(KivUtilsTest, RemoveDirDoesNotDescend) {
    const std::string root = FileUtils::writablePath() + "a";
    // Makes the folders up to the last slash; the last part is taken as a file name and not
    // created.
    makeDirectory(root + "/b/file");
    EXPECT_FALSE(std::filesystem::exists(root + "/b/file"));
    EXPECT_EQ(std::filesystem::status(root + "/b").permissions(), std::filesystem::perms::owner_all);
    FileUtils::write(root + "/b/file", "x");
    // Fails because root contains a folder. The folder b contains just a file, which is removed
    // along with it.
    EXPECT_NE(removeDir(root), 0);
    EXPECT_EQ(removeDir(root + "/b"), 0);
    EXPECT_EQ(removeDir(root), 0);
    EXPECT_FALSE(std::filesystem::exists(root));
}

}  // namespace
}  // namespace dugout::KivUtils
