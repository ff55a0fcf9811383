/*
 * Parses text with inline markup into lines of labels, one label for each run of a single style.
 * setString cuts the text at the tags, addText cuts it at line feeds, and addRun adds a label to
 * the open line_, which endLine aligns and adds as a child. styles_ is a stack with the current
 * style on top; it is kept between calls, so a style left open also applies to the next setString.
 */
#include "kiv/node/RichLabel.h"

#include "AppContext.h"
#include "engine/node/LabelTTF.h"
#include "kiv/node/Alignment.h"
#include "kiv/util/Fonts.h"
#include "kiv/util/KivUtils.h"

namespace dugout {
namespace {

// In the order of the values in a tag, as applyParameter gets their position. The four colour
// values have to stay together for the range check there.
enum Parameter { kFont, kSize, kRed, kGreen, kBlue, kAlpha, kLineHeight, kSpacing };

constexpr size_t kNowhere = std::string_view::npos;

}  // namespace

bool RichLabel::init(const std::string& text, float width, const RichLabelStyle& style, TextAlignment halign,
                     bool fixedColor) {
    setContentSize({width, 0});
    styles_ = {style};
    halign_ = halign;
    fixedColor_ = fixedColor;
    // Line feeds are adjusted only here; a later setString takes its text as it is.
    setString(KivUtils::adjustLineFeed(text));
    return true;
}

void RichLabel::setString(const std::string& text) {
    std::string_view rest = text;
    for (size_t open = rest.find("@{"); open != kNowhere; open = rest.find("@{")) {
        addText(rest.substr(0, open));
        const size_t close = rest.find('}', open);
        // A tag without an end drops the rest of the text.
        if (close == kNowhere) {
            rest = {};
        } else {
            applyMarkup(rest.substr(open + 2, close - open - 2));
            rest.remove_prefix(close + 1);
        }
    }
    if (rest.ends_with('@')) rest.remove_suffix(1);  // Markup that was cut off.
    addText(rest);
    // Closes a last line that has no line feed. After a final line feed no line is open, so no
    // empty one is added.
    if (line_) endLine();
    refresh();
}

void RichLabel::addText(std::string_view text) {
    for (size_t end = text.find('\n'); end != kNowhere; end = text.find('\n')) {
        addRun(text.substr(0, end));
        endLine();
        text.remove_prefix(end + 1);
    }
    addRun(text);
}

void RichLabel::addRun(std::string_view text) {
    if (text.empty()) return;
    const RichLabelStyle& style = styles_.back();
    LabelTTF* run = LabelTTF::create(std::string(text), style.font, style.size);
    if (!run) return;
    run->setColor(style.color.rgb());
    run->setOpacity(style.color.a);
    beginLine();
    line_->addChild(run);
}

void RichLabel::beginLine() {
    if (line_) return;
    line_ = Node::create();
    // The height is fixed by the style that holds when the line begins, so a tag further on does
    // not change it.
    line_->setContentSize({getWidth(), styles_.back().lineHeight + styles_.back().spacing});
}

void RichLabel::endLine() {
    // An empty line has no run to begin it, so it is begun here and still takes up its height.
    beginLine();
    // With a line height of 20 and a spacing of 4, the line is 24 high and the value is 10 + 4 =
    // 14, the middle of the part above the spacing.
    lineUpChildren(*line_, halign_, styles_.back().lineHeight / 2 + styles_.back().spacing);
    addChild(std::exchange(line_, nullptr));
}

void RichLabel::applyMarkup(std::string_view parameters) {
    // A closing tag pushes a copy too, so it has to take two off: with one opened style, "@{}"
    // goes from 2 entries to 3 and then to 1.
    styles_.push_back(styles_.back());
    int index = 0;
    for (std::string& value : KivUtils::split(std::string(parameters) + ',', ',')) {
        applyParameter(index++, KivUtils::trim(value, " \t\n"));
    }
}

void RichLabel::applyParameter(int index, const std::string& value) {
    if (value.empty()) {
        // Closing drops the style that this markup opened and the one before it, but never the first.
        if (index == kFont) styles_.resize(std::max<size_t>(styles_.size(), 3) - 2);
        return;
    }
    if (fixedColor_ && index >= kRed && index <= kAlpha) return;
    RichLabelStyle& style = styles_.back();
    const float length = toPoints(KivUtils::leadingFloat(value));
    // Keeps the low 8 bits, so 255 is the highest value that stays as written and 300 becomes 44.
    const auto channel = static_cast<uint8_t>(KivUtils::leadingInteger(value));
    switch (index) {
        case kFont: style.font = value == "B" ? kBoldFont : kRegularFont; break;
        case kSize: style.size = length; break;
        case kRed: style.color.r = channel; break;
        case kGreen: style.color.g = channel; break;
        case kBlue: style.color.b = channel; break;
        case kAlpha: style.color.a = channel; break;
        case kLineHeight: style.lineHeight = length; break;
        case kSpacing: style.spacing = length; break;
        default: break;
    }
}

}  // namespace dugout
