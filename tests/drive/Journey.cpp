/*
 * Flattens a journey file and its includes into one list, in the order of playing, with each
 * line's path and number kept for messages.
 */
#include "tests/drive/Journey.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tests/drive/Command.h"

namespace dugout::drive {

void readJourney(const std::filesystem::path& path, std::vector<JourneyLine>& lines, int depth) {
    constexpr int kMaxDepth = 8;
    std::ifstream file(path);
    // The depth limit ends a file that includes itself with an exception instead of endless
    // recursion.
    if (!file || depth > kMaxDepth) throw std::runtime_error("cannot read " + path.string());
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        ++number;
        if (!text.starts_with("include ")) {
            lines.push_back({text, fmt::format("{}:{}", path.string(), number)});
            continue;
        }
        const std::string name = Args(text.substr(text.find(' '))).word() + ".steps";
        // Names are resolved from the including file's folder, so nested includes may lie
        // elsewhere than the first file.
        const std::filesystem::path beside = path.parent_path() / name;
        readJourney(std::filesystem::exists(beside) ? beside : path.parent_path() / "../common" / name, lines,
                    depth + 1);
    }
}

}  // namespace dugout::drive
