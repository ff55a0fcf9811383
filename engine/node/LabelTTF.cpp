/*
 * Lays out text in a TrueType font and draws it from a shared glyph atlas, rasterised for the
 * pixels it covers. A change of text, size or dimensions goes through layOut(), which stores the
 * lines and the em they were made at; drawText() scales by that em. style_ keeps the size asked
 * for, so the minimum is applied afresh at each layout.
 */
#include "engine/node/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace dugout {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                           TextAlignment horizontal, VerticalTextAlignment vertical) {
    auto* label = construct<LabelTTF>();
    label->initWithString(text, font, fontSize, dimensions, horizontal, vertical);
    return label;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                              TextAlignment horizontal, VerticalTextAlignment vertical) {
    text_ = text;
    fontName_ = font;
    font_ = Font::get(font);
    style_ = {fontSize, dimensions, horizontal, vertical};
    layOut();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void LabelTTF::setFontSize(float size) {
    style_.fontSize = size;
    layOut();
}

void LabelTTF::setDimensions(Size dimensions) {
    style_.dimensions = dimensions;
    layOut();
}

float LabelTTF::shownFontSize(float fontSize) {
    const float pixelsPerPoint = Director::sharedDirector()->viewport().pixelsPerPoint();
    // At 0.5 pixels per point the least size is 9 / 0.5 = 18: 12 becomes 18 and 24 stays. A scale
    // of 0 leaves the size alone instead of dividing by it.
    return pixelsPerPoint > 0 ? std::max(fontSize, kMinPixelsPerEm / pixelsPerPoint) : fontSize;
}

void LabelTTF::layOut() {
    TextStyle shown = style_;
    shown.fontSize = shownFontSize(style_.fontSize);
    shownEm_ = shown.fontSize;
    if (font_) layout_ = TextLayout(text_, *font_, shown);
    setContentSize(font_ ? layout_.size : style_.dimensions);
}

void LabelTTF::drawText(uint8_t opacity) {
    Renderer& renderer = Renderer::get();
    if (!renderer.isDrawing() || layout_.lines.empty()) return;

    // While a node grows or shrinks its text is scaled like a picture, or every frame would rasterise a new size.
    const float shownScale = renderer.pixelScale();
    const float nodeScale = shownScale / renderer.worldPixelScale();
    // Recorded before the return below, so a clear or off-screen label still has its last scale to
    // compare with when it shows again.
    const auto previous = std::exchange(lastNodeScale_, nodeScale);
    const bool steady = !previous || std::abs(*previous - nodeScale) < 1e-4f;
    if (isClear() || shownScale <= 0 || !renderer.mayShow(layout_.textBounds)) return;
    const float em = shownEm_;
    // With an em of 20, a world scale of 2 and a node growing through 1.1, glyphs are made at 40
    // pixels and stretched; once two draws agree they are made at 44. The cap keeps em * scale
    // within kMaxPixelsPerEm.
    const float scale = std::min(steady ? shownScale : renderer.worldPixelScale(), GlyphAtlas::kMaxPixelsPerEm / em);

    GlyphAtlas& atlas = GlyphAtlas::get();
    const Material material{atlas.texture(), getBlendFunc()};
    const Color4 color = premultiplied(getColor(), opacity);
    for (const TextLayout::Line& line : layout_.lines) {
        if (!renderer.mayShow({line.origin.x, line.origin.y - em, line.width, 2 * em})) continue;
        // Snapping during a zoom would make the lines jump by whole pixels.
        const Vec2 origin = steady ? renderer.snapToPixel(line.origin) : line.origin;
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            const auto& [box, texCoords] = atlas.find(*font_, glyph.index, em * scale);
            if (box.empty()) continue;
            // Glyphs sit at whole pixels from the line's origin: x 10.3 at scale 2 rounds to 21, a
            // box.x of 1 makes 22, and dividing by the scale gives 11 in node space.
            const Vec2 corner = origin + Vec2{std::round(glyph.x * scale) + box.x, box.y} * (1 / scale);
            const Rect rect{corner.x, corner.y, box.width / scale, box.height / scale};
            renderer.drawQuad(makeQuad(rect, color, texCoords), material);
        }
    }
}

}  // namespace dugout
