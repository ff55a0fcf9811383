/*
 * Reads a font description line by line into a `BitmapFont` and caches the result by full path.
 * Each line becomes a `Record` whose fields are looked up by name, so their order does not matter,
 * and lines of other kinds are skipped. The image path doubles as the sign of success, since a
 * font without one is rejected.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/base/Diagnostics.h"
#include "engine/file/FileUtils.h"

namespace dugout {
namespace {

// One line of the file: a kind, then key=value fields.
class Record {
public:
    explicit Record(std::string_view line) : line_(line) {}

    std::string_view kind() const { return line_.substr(0, line_.find(' ')); }

    std::string_view text(const std::string& key) const {
        // The leading space and the equals sign make the whole key match, so "x" does not find
        // "xoffset".
        const size_t at = line_.find(' ' + key + '=');
        if (at == std::string_view::npos) return {};
        const std::string_view rest = line_.substr(at + key.size() + 2);
        // A quoted value may contain spaces: "a b.png" has its closing quote at 8, which gives
        // length 7. A bare value also ends at a carriage return, which `getline` leaves on lines
        // from CRLF files.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1)
                                     : rest.substr(0, rest.find_first_of(" \r"));
    }

    template <class T = float>
    T number(const std::string& key) const {
        const std::string_view digits = text(key);
        T value = 0;
        // On failure `from_chars` leaves the value alone, so a missing or unreadable field counts
        // as 0. A character without a page field thus belongs to page 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    char32_t code(const std::string& key) const { return number<uint32_t>(key); }

private:
    std::string_view line_;
};

BitmapFont parse(const std::string& text, const std::string& path) {
    BitmapFont font{path};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.kind() == "common") {
            font.lineHeight = record.number("lineHeight");
        } else if (record.kind() == "page" && font.imagePath.empty()) {
            // Any directory in the field is dropped and the image is looked for beside the font
            // file: "x/b.png" named in "fonts/a.fnt" gives "fonts/b.png".
            const auto name = std::filesystem::path(record.text("file")).filename();
            font.imagePath = std::filesystem::path(path).replace_filename(name);
        } else if (record.kind() == "char" && record.number("page") == 0) {
            font.characters[record.code("id")] = {
                {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
                {record.number("xoffset"), record.number("yoffset")},
                record.number("xadvance")};
        } else if (record.kind() == "kerning") {
            font.kerning[{record.code("first"), record.code("second")}] = record.number("amount");
        }
    }
    return font;
}

}  // namespace

const BitmapFont* BitmapFont::get(const std::string& path) {
    // Map elements do not move when others are added, so the pointers handed out stay valid.
    static auto* fonts = new std::map<std::string, BitmapFont>;
    const std::string fullPath = FileUtils::fullPath(path);
    if (const auto found = fonts->find(fullPath); found != fonts->end()) return &found->second;

    // An unreadable file is parsed as empty text and fails the check below. Failures are not
    // cached, so a later call reads the file again.
    BitmapFont font = parse(FileUtils::read(fullPath).value_or(""), fullPath);
    if (font.imagePath.empty()) {
        Diagnostics::report("cannot load bitmap font " + path);
        return nullptr;
    }
    return &fonts->emplace(fullPath, std::move(font)).first->second;
}

}  // namespace dugout
