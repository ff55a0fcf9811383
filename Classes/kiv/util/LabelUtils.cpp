/*
 * Builds labels through a chain of small helpers, each of which fixes one more choice: font,
 * colour or anchor. All the single labels end in labelWithPosition, which passes on null when no
 * label could be created, and anchored lets that null through. The two functions at the end lay
 * out several labels, one in a row and the other in a column, with y growing upwards.
 */
#include "kiv/util/LabelUtils.h"

#include "kiv/util/Fonts.h"
#include "kiv/util/NodeUtils.h"

namespace dugout::LabelUtils {

namespace {

// Changing the anchor after the position is fine: the position stays, and the label shifts so that
// the new anchor lies on it.
LabelTTF* anchored(LabelTTF* label, Vec2 anchor) {
    if (label) label->setAnchorPoint(anchor);
    return label;
}

}  // namespace

LabelTTF* labelWithPosition(const std::string& text, const std::string& font, float size, Vec2 position, Color3 color) {
    LabelTTF* label = LabelTTF::create(text, font, size);
    if (!label) return nullptr;
    label->setPosition(position);
    label->setColor(color);
    return label;
}

LabelTTF* boldLabel(const std::string& text, float size, Color3 color) {
    // The empty braces put the label at the origin; callers such as fillColumn place it
    // afterwards.
    return boldLabelWithPosition(text, size, {}, color);
}

LabelTTF* boldLabelWithPosition(const std::string& text, float size, Vec2 position, Color3 color) {
    return labelWithPosition(text, kBoldFont, size, position, color);
}

LabelTTF* boldLabelWithLeftTopAlign(const std::string& text, float size, Vec2 position, Color3 color) {
    return anchored(boldLabelWithPosition(text, size, position, color), {0, 1});
}

LabelTTF* boldBlackLabelWithPosition(const std::string& text, float size, Vec2 position) {
    return boldLabelWithPosition(text, size, position, kBlack);
}

LabelTTF* boldBlackLabelWithLeftTopAlign(const std::string& text, float size, Vec2 position) {
    return boldLabelWithLeftTopAlign(text, size, position, kBlack);
}

LabelTTF* boldBlackLabelWithLeftMiddleAlign(const std::string& text, float size, Vec2 position) {
    return anchored(boldBlackLabelWithPosition(text, size, position), {0, 0.5f});
}

LabelTTF* boldBlackLabelWithRightMiddleAlign(const std::string& text, float size, Vec2 position) {
    return anchored(boldBlackLabelWithPosition(text, size, position), {1, 0.5f});
}

// Expects labels anchored at their centre, since each is placed by its middle. In a node 100 wide,
// labels of 30 and 10 make a row of 40, so `left` starts at 30; the centres fall at 45 and 65. A
// row wider than the node gives a negative start and sticks out equally on both sides.
Node* compositeLabels(Size size, const NodeList& labels) {
    float rowWidth = 0;
    for (const Node* label : labels) rowWidth += label->getWidth();

    Node* row = NodeUtils::node(size.width, size.height, {0.5f, 0.5f});
    float left = (size.width - rowWidth) / 2;
    for (Node* label : labels) {
        label->setPosition({left + label->getWidth() / 2, size.height / 2});
        row->addChild(label);
        left += label->getWidth();
    }
    return row;
}

void fillColumn(Node* column, const std::vector<std::string>& lines, float size, float lineHeight, float left,
                Color3 color) {
    const auto count = static_cast<float>(lines.size());
    column->setAnchorPoint({0, 1});
    // The width stays as the caller set it; only the height follows the lines.
    column->setContentSize({column->getContentSize().width, count * lineHeight});
    for (size_t i = 0; i < lines.size(); ++i) {
        LabelTTF* label = boldLabel(lines[i], size, color);
        label->setAnchorPoint({0, 0.5f});
        // Counts down from the top, as y grows upwards. With three lines of height 20 the column
        // is 60 high and the middles are at 50, 30 and 10.
        label->setPosition({left, (count - static_cast<float>(i)) * lineHeight - lineHeight / 2});
        column->addChild(label);
    }
}

}  // namespace dugout::LabelUtils
