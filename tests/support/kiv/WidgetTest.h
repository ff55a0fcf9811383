#pragma once

#include <fmt/format.h>

#include "engine/render/SpriteFrame.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {

// A LayoutTest whose layouts may use the handler `$onTap`.
class WidgetTest : public LayoutTest, public virtual Trackable {
protected:
    WidgetTest() {
        ctx.putHandler("onTap", {this, [this](Node* sender) { tapped.push_back(sender->getTag()); }});
    }

    // The element `count` times, with its {} as 100, 101 and so on.
    static std::string repeat(int count, const std::string& element) {
        std::string elements;
        for (int i = 0; i < count; ++i) elements += fmt::format(fmt::runtime(element), 100 + i);
        return elements;
    }

    // A sprite frame that has a size but cannot be drawn.
    static void addFrame(const std::string& name, Size size) {
        const auto geometry = FrameGeometry::untrimmed({0, 0, size.width, size.height});
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            SpriteFrame::create(construct<Texture>(size), geometry), name);
    }

    std::vector<int> takeTapped() { return std::exchange(tapped, {}); }

    // The tags of the senders.
    std::vector<int> tapped;
};

}  // namespace dugout
