#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dugout::drive {

class Session;

// What the screen showed after each line of a journey when it was approved, kept beside it as NAME.seen: a line for
// each line played, with its number, a digest of the screen's reading and the view's name, and after a `look` a
// digest of the picture drawn. A journey that is played again must show the same after every line, so that a change
// in what any screen shows is seen, whether a test reads that screen or not. Approving writes the file anew.
class Seen {
public:
    enum class Mode { kCheck, kApprove };

    // Reads the approved file; approving from line 0 starts it empty. Pictures are drawn, and approved or compared,
    // only when asked for. Throws std::runtime_error when the file cannot be read or written.
    Seen(std::filesystem::path path, Mode mode, size_t firstLine, bool pictures);

    // After the line of this number (counted from 1) has been played. Returns an empty text, or why the screen is
    // not the one approved.
    std::string after(size_t line, const std::string& command, Session& session);

    static uint64_t digest(std::string_view bytes);

private:
    struct Approved {
        uint64_t reading = 0;
        std::optional<uint64_t> picture;
    };

    std::filesystem::path path_;
    Mode mode_;
    bool pictures_;
    std::map<size_t, Approved> approved_;
};

}  // namespace dugout::drive
