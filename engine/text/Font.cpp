#include "engine/text/Font.h"

#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/base/Diagnostics.h"
#include "engine/file/FileUtils.h"

namespace dugout {
namespace {

FT_Library library() {
    static FT_Library instance = nullptr;
    if (!instance) FT_Init_FreeType(&instance);
    return instance;
}

}  // namespace

Font* Font::get(const std::string& path) {
    static auto* fonts = new std::map<std::string, Font>;
    if (const auto found = fonts->find(path); found != fonts->end()) return &found->second;

    FT_Face face = nullptr;
    if (FT_New_Face(library(), FileUtils::fullPath(path).c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        Diagnostics::report("cannot load font " + path);
        return nullptr;
    }
    return &fonts->emplace(path, Font(face, path)).first->second;
}

float Font::ascent() const {
    return static_cast<float>(face_->ascender) / face_->units_per_EM;
}

float Font::lineHeight() const {
    return static_cast<float>(face_->ascender - face_->descender) / face_->units_per_EM;
}

Font::Glyph Font::glyph(char32_t code) {
    if (const auto found = glyphs_.find(code); found != glyphs_.end()) return found->second;

    const FT_UInt index = FT_Get_Char_Index(face_, code);
    FT_Fixed advance = 0;
    if (index == 0 || FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance) != 0) {
        Diagnostics::report(fmt::format("missing glyph U+{:04X} in {}", static_cast<uint32_t>(code), path_));
        return {0, 0.5f};
    }
    return glyphs_[code] = {index, static_cast<float>(advance) / face_->units_per_EM};
}

int Font::hinting(float pixelsPerEm) {
    // Light hinting fits the horizontal strokes to pixels and leaves the widths, which the layout relies on, alone.
    if (pixelsPerEm >= kGridFittedBelow) return FT_LOAD_TARGET_LIGHT;
    // Smaller, the vertical strokes would fall between two columns and blur as well, so they are fitted too. The
    // autohinter does it at the very size asked for; the font's own hints would round that to whole pixels to the
    // em. The layout still places each glyph by its unhinted advance.
    return FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT;
}

Font::Bitmap Font::rasterize(unsigned index, float pixelsPerEm) {
    if (std::exchange(pixelsPerEm_, pixelsPerEm) != pixelsPerEm) {
        FT_Set_Char_Size(face_, 0, std::lround(pixelsPerEm * 64), 72, 72);
    }
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | hinting(pixelsPerEm) | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face_->glyph->bitmap;
    Image image{static_cast<int>(source.width), static_cast<int>(source.rows)};
    image.pixels.reserve(size_t{source.width} * source.rows);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixels.push_back({.a = source.buffer[y * source.pitch + x]});
    }
    return {std::move(image), face_->glyph->bitmap_left, face_->glyph->bitmap_top};
}

}  // namespace dugout
