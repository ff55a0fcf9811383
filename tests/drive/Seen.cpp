#include "tests/drive/Seen.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"

namespace dugout::drive {

Seen::Seen(std::filesystem::path path, Mode mode, size_t firstLine) : path_(std::move(path)), mode_(mode) {
    if (mode_ == Mode::kApprove) {
        // A restart goes on with the file that the process before began.
        std::ofstream file(path_, firstLine == 0 ? std::ios::trunc : std::ios::app);
        if (!file) throw std::runtime_error("cannot write " + path_.string());
        return;
    }
    std::ifstream file(path_);
    if (!file) throw std::runtime_error("cannot read " + path_.string() + "; approve the journey with tools/approve");
    for (std::string text; std::getline(file, text);) {
        std::istringstream fields(text);
        size_t line = 0;
        std::string hex;
        if (!(fields >> line >> hex)) throw std::runtime_error("not a line of approved screens: " + text);
        approved_[line] = std::stoull(hex, nullptr, 16);
    }
}

std::string Seen::after(size_t line, const std::string& command, Session& session) {
    std::string reading = Screen().reading();
    if (Args(command).word() == "look") {
        const Image picture = session.picture();
        reading += fmt::format("picture {:016x}\n", digest({reinterpret_cast<const char*>(picture.pixels.data()),
                                                            picture.pixels.size() * sizeof(Color4)}));
    }
    const uint64_t now = digest(reading);
    if (mode_ == Mode::kApprove) {
        // Flushed at once: a restart replaces the process without closing anything.
        std::ofstream(path_, std::ios::app)
            << fmt::format("{} {:016x} {}\n", line, now, Screen::viewName()) << std::flush;
        return {};
    }
    const auto found = approved_.find(line);
    if (found == approved_.end()) {
        return fmt::format("no screen was approved after line {} ({}) in {}", line, command, path_.string());
    }
    if (found->second == now) return {};
    return fmt::format(
        "the screen after line {} ({}) is not the one approved in {}; if the change is meant, approve "
        "it with tools/approve. It now shows:\n{}",
        line, command, path_.string(), reading);
}

uint64_t Seen::digest(std::string_view text) {
    // FNV-1a: the same on every machine and in every build.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace dugout::drive
