#pragma once

#include <string>
#include <vector>

#include "engine/node/LabelTTF.h"

// Labels made in code. Sizes and positions are points.
namespace dugout::LabelUtils {

LabelTTF* labelWithPosition(const std::string& text, const std::string& font, float size, Vec2 position, Color3 color);
LabelTTF* boldLabel(const std::string& text, float size, Color3 color);
LabelTTF* boldLabelWithPosition(const std::string& text, float size, Vec2 position, Color3 color);
LabelTTF* boldLabelWithLeftTopAlign(const std::string& text, float size, Vec2 position, Color3 color);
LabelTTF* boldBlackLabelWithPosition(const std::string& text, float size, Vec2 position);
LabelTTF* boldBlackLabelWithLeftTopAlign(const std::string& text, float size, Vec2 position);
LabelTTF* boldBlackLabelWithLeftMiddleAlign(const std::string& text, float size, Vec2 position);
LabelTTF* boldBlackLabelWithRightMiddleAlign(const std::string& text, float size, Vec2 position);

// Makes `column` as high as the lines, anchored at its top left, and fills it with a bold label a line from the top
// down, each held at its left middle.
void fillColumn(Node* column, const std::vector<std::string>& lines, float size, float lineHeight, float left,
                Color3 color);

// A node of that size, anchored at its centre, with the labels side by side in its middle.
Node* compositeLabels(Size size, const NodeList& labels);

}  // namespace dugout::LabelUtils
