/*
 * Cuts a replay text into lines, makes them easier to read and shows lines in a scrolling list.
 * `toggle` takes its lines ready-made and cuts nothing itself. It keeps no flag for whether the
 * list is shown.
 */
#include "node/live/ReplayTextList.h"

#include "AppContext.h"
#include "engine/node/LayerColor.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/LabelUtils.h"

namespace dugout::ReplayTextList {
namespace {

constexpr float kLineHeight = 20;
constexpr float kFontSize = 18;
constexpr uint8_t kShade = 178;
constexpr size_t kLongLine = 100;
constexpr const char* kIndent = "     ";

}  // namespace

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    size_t from = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        found.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    // Runs even when nothing is left: an empty text gives one empty line, and a text that ends in
    // a line feed gives an empty last line.
    found.push_back(text.substr(from));
    return found;
}

std::vector<std::string> readableLines(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : lines(text)) {
        if (line.starts_with("INN")) found.emplace_back(" ");
        // The search starts at index 100, so blanks before it do not count. A line of 130
        // characters with blanks at 95 and 112 is cut at 112: that blank is dropped, and the last
        // 17 characters follow the indent. Without a blank from index 100 on, the line stays
        // whole.
        const size_t blank = line.size() > kLongLine ? line.find(' ', kLongLine) : std::string::npos;
        if (blank == std::string::npos) {
            found.push_back(line);
            continue;
        }
        found.push_back(line.substr(0, blank));
        found.push_back(kIndent + line.substr(blank + 1));
    }
    return found;
}

void toggle(Node* layer, const std::vector<std::string>& shown) {
    if (!layer) return;
    // Any child counts as a shown list and all of them are removed, so the layer must hold nothing
    // else.
    if (!layer->getChildren().empty()) {
        layer->removeAllChildren();
        return;
    }
    const Size size = layer->getContentSize();
    auto* content = Node::create();
    content->setContentSize({size.width, 0});
    LabelUtils::fillColumn(content, shown, toPoints(kFontSize), toPoints(kLineHeight), 0, kWhite);
    content->setPosition({0, size.height});

    auto* scroll = ClippingScrollNode::node();
    scroll->setContentSize(size);
    scroll->setTouchPriority(touch_priority::kList);
    scroll->setScrollChild(content, true);
    layer->addChild(LayerColor::create(Color4{0, 0, 0, kShade}, size.width, size.height));
    layer->addChild(scroll);
}

}  // namespace dugout::ReplayTextList
