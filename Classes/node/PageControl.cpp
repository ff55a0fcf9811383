/*
 * Rebuilds a row of sprites at each change of page, with one picture for the current page and
 * another for the rest. The row is centred in the node's size, which must therefore be set before
 * `setCurrent` runs.
 */
#include "node/PageControl.h"

#include "engine/node/Sprite.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {
namespace {

const FactoryRegister kElement("pageControl", [](NodeArgs& args) -> Node* {
    PageControl* control = PageControl::node(args.getInt("total"), args.getString("filename"),
                                             args.getString("selFilename"), args.getLength("gapX"));
    // The dots are centred, so the size comes first.
    args.setDefaultAttributes(control, args.parent);
    args.skipDefaults = true;
    control->setCurrent(args.getInt("curr"));
    return control;
});

}  // namespace

void PageControl::setCurrent(int current) {
    removeAllChildren();
    const Sprite* model = Sprite::createWithSpriteFrameName(filename_);
    // Without the ordinary picture there is no width to reckon with, and the row stays empty.
    if (!model) return;

    const float step = model->getWidth() + gapX_;
    // `step * total_` counts one gap too many, so `gapX_` is added back. In a width of 100, three
    // dots of 10 with gaps of 5 take 40 and start at (100 - 45 + 5) / 2 = 30.
    Vec2 position{(getWidth() - step * static_cast<float>(total_) + gapX_) / 2, (getHeight() - model->getHeight()) / 2};
    for (int page = 0; page < total_; ++page, position.x += step) {
        Sprite* dot = Sprite::createWithSpriteFrameName(page == current ? selFilename_ : filename_);
        if (!dot) continue;
        dot->setAnchorPoint({0, 0});
        dot->setPosition(position);
        addChild(dot);
    }
}

}  // namespace dugout
