#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dugout::drive {

// A line of a journey, and where it was written.
struct JourneyLine {
    std::string text;
    std::string origin;
};

// Appends the lines of a journey file. `include NAME` stands for the lines of NAME.steps, beside the file or in
// ../common. Throws std::runtime_error when a file cannot be read.
void readJourney(const std::filesystem::path& path, std::vector<JourneyLine>& lines, int depth = 0);

}  // namespace dugout::drive
