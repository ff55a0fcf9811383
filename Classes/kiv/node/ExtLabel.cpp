/*
 * Keeps two colours and recolours the label when the index changes; the index starts at 0, which
 * matches the first colour set by init.
 */
#include "kiv/node/ExtLabel.h"

namespace dugout {

bool ExtLabel::init(const std::string& text, const std::string& font, float size, Color3 color1, Color3 color2) {
    if (!initWithString(text, font, size)) return false;
    colors_ = {color1, color2};
    setColor(color1);
    return true;
}

void ExtLabel::setColorIndex(int index) {
    if (index == colorIndex_ || (index != 0 && index != 1)) return;
    colorIndex_ = index;
    setColor(colors_[index]);
}

}  // namespace dugout
