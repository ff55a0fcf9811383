/*
 * Builds two kinds of label for a player's overall, each by filling a context with text, cost and
 * box size and applying a layout to the node. The two share the shortening of the number but
 * differ in where the cost comes from.
 */
#include "node/OverallLabel.h"

#include <fmt/core.h>

#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "node/WidgetSupport.h"

namespace dugout {
namespace {

std::string overallText(int overall, bool showAll) {
    // Padded to two digits, so 7 gives "07". 104 gives "04", or "104" with `showAll`.
    return fmt::format("{:02}", showAll ? overall : overall % 100);
}

const FactoryRegister kBitmapLabel("qorOverallBM", [](NodeArgs& args) -> Node* {
    const Vec2 anchor{args.getFloat("anchorX", 0.5f), args.getFloat("anchorY", 0.5f)};
    return placeWidget(args, OverallBMLabel::create(args.getInt("overall"), readDesignSize(args), anchor,
                                                    args.getFloat("heightRatio", 1), args.getBool("showAll")));
});

const FactoryRegister kTextLabel("overallLabel", [](NodeArgs& args) -> Node* {
    // The cost is taken from the element as it stands, 1 if it names none, and is not worked out
    // from the overall.
    return OverallLabel::create(args.getInt("overall"), args.getInt("cost", 1), readDesignSize(args),
                                args.noContext().getFloat("fontSize", 10));
});

}  // namespace

bool OverallBMLabel::init(int overall, Size size, Vec2 anchor, float heightRatio, bool showAll) {
    NodeContext ctx = sizeContext(size);
    ctx.putStr("overall", overallText(overall, showAll));
    // Uses the whole overall, not the shortened text: 104 may read "04" but still gets the cost of
    // 104.
    ctx.putInt("cost", Player::getCost(overall));
    ctx.putFloat("heightRatio", heightRatio);
    ctx.putFloat("anchorX", anchor.x);
    ctx.putFloat("anchorY", anchor.y);
    UIManager::sharedManager()->apply(this, "qor.overallBM", &ctx);
    return true;
}

bool OverallLabel::init(int overall, int cost, Size size, float fontSize) {
    NodeContext ctx = sizeContext(size);
    ctx.putStr("overall", overallText(overall, false));
    ctx.putInt("cost", cost);
    ctx.putFloat("fontSize", fontSize);
    UIManager::sharedManager()->apply(this, "qor.overallLabel", &ctx);
    return true;
}

}  // namespace dugout
