#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kiv/util/Format.h"

namespace dugout::KivUtils {

// Text. All of it is UTF-8; only `strlen` and `substr` count characters rather than bytes.

// Every value is followed by the separator, the last one too.
std::string joinList(const std::vector<int>& values, char separator);
std::string joinList(const std::set<int>& values, char separator);
// A separator at the end adds no empty piece.
std::vector<std::string> split(std::string_view text, char separator);
// In these three a line break is written as a backslash and an 'n'.
std::vector<std::string> getLines(std::string_view text);
std::string adjustLineFeed(std::string_view text);
std::string removeLineFeed(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// Breaks each line at the first blank from `width` bytes on.
std::string makeMultiLine(std::string_view text, int width);
int strlen(std::string_view text);
// A length below 1 counts as 1.
std::string substr(std::string_view text, int start, int length);
std::string toString(int value);
// The number that the text starts with, or 0.
int64_t leadingInteger(std::string_view text);
float leadingFloat(std::string_view text);
std::string toUpper(std::string_view text);
// Both trim the end of `text` in place; `trim` drops the leading bytes from the result alone.
std::string rtrim(std::string& text, std::string_view chars);
std::string trim(std::string& text, std::string_view chars);
std::string addCommas(std::string_view digits, char separator = ',', int group = 3);
std::string addCommas(int64_t value, char separator = ',', int group = 3);
// Whole days from one day up; below that, `pattern` filled with hours, minutes and seconds.
std::string getRemainTimeStr(int64_t ms, std::string_view pattern);
// The hour and minute, as "21:40", that a moment in milliseconds since 1970 has on this machine's clock.
std::string getClockStr(int64_t ms);
std::string getFilename(std::string_view path);

// Files.

// Whether a path from outside stays within the folder that it is appended to: not empty, not absolute, no "..".
bool isSafeRelativePath(std::string_view path);
// Creates the folders of `path` up to its last slash, private to the user.
void makeDirectory(const std::string& path);
// Extracts one entry. On failure `outPath` is left as it was.
bool unzip(const std::string& zipPath, const std::string& entryName, const std::string& outPath);
// Both return 0 on success. `removeDir` does not descend: a sub-folder with something in it stays.
int removeFile(const std::string& path);
int removeDir(const std::string& path);

// The application and its device.

void quit();
std::string getApkFilePath();
void openURL(const std::string& url);
int getTotalMem();
std::string getModel();
std::string getOsVersion();
std::string getLanguage();
std::string getCountry();
void setKeepScreenOn(bool on);

}  // namespace dugout::KivUtils
