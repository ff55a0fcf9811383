/*
 * Turns a string into one quad per glyph of a bitmap font and draws them. layOut() runs when the
 * text or font is set and stores the letters in node space, with y pointing up; draw() only tints
 * and submits them. A null font_ implies a null texture_, so layOut() tests the texture alone.
 */
#include "engine/node/LabelBMFont.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Diagnostics.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

namespace dugout {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* label = construct<LabelBMFont>();
    return label->initWithString(text, fntFile) ? label : nullptr;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    text_ = text;
    font_ = BitmapFont::get(fntFile);
    texture_ = font_ ? TextureCache::sharedTextureCache()->addImage(font_->imagePath) : nullptr;
    layOut();
    return texture_ != nullptr;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void LabelBMFont::layOut() {
    letters_.clear();
    if (!texture_) return;
    const Size image = texture_->getContentSize();
    const float height = font_->lineHeight * static_cast<float>(std::count(text_.begin(), text_.end(), '\n') + 1);

    // The pen marks the top of a line. Two lines of height 20 start it at 40: a glyph 14 high with
    // offset 3 has its bottom at 40 - 3 - 14 = 23, and at 3 on the second line.
    Vec2 pen{0, height};
    float width = 0;
    char32_t previous = 0;
    for (const char32_t code : decodeUtf8(text_)) {
        // previous advances before the skips below, so the letter after a newline or a missing
        // glyph is not kerned with the letter before it.
        const auto kerning = font_->kerning.find({std::exchange(previous, code), code});
        if (code == '\n') {
            pen = {0, pen.y - font_->lineHeight};
            continue;
        }
        const auto found = font_->characters.find(code);
        if (found == font_->characters.end()) {
            Diagnostics::report(fmt::format("missing glyph U+{:04X} in {}", static_cast<uint32_t>(code), font_->path));
            continue;
        }
        if (kerning != font_->kerning.end()) pen.x += kerning->second;
        const auto& [rect, offset, advance] = found->second;
        letters_.push_back(
            {{pen.x + offset.x, pen.y - offset.y - rect.height, rect.width, rect.height},
             {rect.x / image.width, rect.y / image.height, rect.width / image.width, rect.height / image.height}});
        pen.x += advance;
        // The widest line counts, measured by advances: 10 and 12 with a kerning of -1 give 21.
        width = std::max(width, pen.x);
    }
    setContentSize({width, height});
}

void LabelBMFont::draw() {
    Renderer& renderer = Renderer::get();
    if (!renderer.isDrawing() || isClear()) return;
    const Color4 color = premultiplied(getColor(), getOpacity());
    for (const Letter& letter : letters_) {
        renderer.drawQuad(makeQuad(letter.rect, color, letter.texCoords), {texture_, getBlendFunc()});
    }
}

}  // namespace dugout
