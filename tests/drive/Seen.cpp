/*
 * Records a digest of the screen after each journey line, or compares the screen with digests
 * recorded before. The constructor prepares the file for approving, or loads it into a map keyed
 * by line number for checking. Then after() is called once a line has been played: it reads a new
 * Screen and either appends an entry or returns a message about the first difference. A mismatch
 * is thus a returned text, while an unusable file makes the constructor throw.
 */
#include "tests/drive/Seen.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

constexpr std::string_view kPicture = "picture";

uint64_t parseHex(const std::string& hex, const std::string& line) {
    try {
        return std::stoull(hex, nullptr, 16);
    } catch (const std::logic_error&) {
        throw std::runtime_error("not a line of approved screens: " + line);
    }
}

}  // namespace

Seen::Seen(std::filesystem::path path, Mode mode, size_t firstLine, bool pictures)
    : path_(std::move(path)), mode_(mode), pictures_(pictures) {
    if (mode_ == Mode::kApprove) {
        // A restart goes on with the file that the process before began.
        std::ofstream file(path_, firstLine == 0 ? std::ios::trunc : std::ios::app);
        if (!file) throw std::runtime_error("cannot write " + path_.string());
        // Approving never reads the file, so approved_ stays empty in this mode.
        return;
    }
    std::ifstream file(path_);
    if (!file) throw std::runtime_error("cannot read " + path_.string() + "; approve the journey with tools/approve");
    for (std::string text; std::getline(file, text);) {
        std::istringstream fields(text);
        size_t line = 0;
        std::string hex;
        if (!(fields >> line >> hex)) throw std::runtime_error("not a line of approved screens: " + text);
        // If a line number occurs twice in the file, the later reading replaces the earlier one.
        Approved& approved = approved_[line];
        approved.reading = parseHex(hex, text);
        for (std::string word; fields >> word;) {
            if (word == kPicture && fields >> hex) approved.picture = parseHex(hex, text);
        }
    }
}

std::string Seen::after(size_t line, const std::string& command, Session& session) {
    const std::string reading = Screen().reading();
    std::optional<uint64_t> picture;
    // With pictures on, the command must hold a word, because word() throws Failure on an empty
    // line.
    if (pictures_ && Args(command).word() == "look") {
        const Image pixels = session.picture();
        picture = digest({reinterpret_cast<const char*>(pixels.pixels.data()), pixels.pixels.size() * sizeof(Color4)});
    }
    const uint64_t now = digest(reading);
    if (mode_ == Mode::kApprove) {
        std::string entry = fmt::format("{} {:016x} {}", line, now, Screen::viewName());
        if (picture) entry += fmt::format(" {} {:016x}", kPicture, *picture);
        // Flushed at once: a restart replaces the process without closing anything.
        std::ofstream(path_, std::ios::app) << entry << '\n' << std::flush;
        return {};
    }
    const auto found = approved_.find(line);
    if (found == approved_.end()) {
        return fmt::format("no screen was approved after line {} ({}) in {}", line, command, path_.string());
    }
    // The reading is compared before the picture, so the message about pictures can say that
    // texts, buttons and images agree.
    if (found->second.reading != now) {
        return fmt::format(
            "the screen after line {} ({}) is not the one approved in {}; if the change is meant, approve "
            "it with tools/approve. It now shows:\n{}",
            line, command, path_.string(), reading);
    }
    // An approved entry without a picture is an empty optional and differs from any digest, so a
    // look approved without pictures is reported once pictures are on.
    if (picture && found->second.picture != picture) {
        return fmt::format(
            "the picture drawn after line {} ({}) is not the one approved in {}, though its texts, buttons and "
            "images are; if the change is meant, approve it with tools/approve, and see it with --shots",
            line, command, path_.string());
    }
    return {};
}

uint64_t Seen::digest(std::string_view bytes) {
    // FNV-1a: the same on every machine and in every build.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        // Whether char is signed depends on the platform. Without the cast a byte of 0x80 or more
        // could be sign-extended and flip the upper bits of the hash.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace dugout::drive
