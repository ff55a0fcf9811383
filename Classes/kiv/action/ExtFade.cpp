/*
 * Registers the fade elements and applies the opacity, which is computed afresh from progress on
 * each update and set on the target's whole tree.
 */
#include "kiv/action/ExtFade.h"

#include <cmath>

#include "kiv/ui/FactoryRegister.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {

namespace {

const FactoryRegister kFadeIn("actExtFadeIn", [](const ActionArgs& args) -> Object* {
    return ExtFadeIn::create(args.noContext().getDuration());
});

const FactoryRegister kFadeOut("actExtFadeOut", [](const ActionArgs& args) -> Object* {
    return ExtFadeOut::create(args.noContext().getDuration());
});

const FactoryRegister kFadeTo("actExtFadeTo", [](const ActionArgs& args) -> Object* {
    return ExtFadeTo::create(args.noContext().getDuration(), args.getOpacity("fromOpacity", 0),
                             args.getOpacity("toOpacity", 0));
});

}  // namespace

void ExtFadeTo::update(float progress) {
    // Rounded down: from 0 to 255, half way gives 127.5 and so 127.
    auto opacity = static_cast<int>(std::floor(std::lerp(fromOpacity_, toOpacity_, progress)));
    NodeUtils::setTreeOpacity(getTarget(), static_cast<uint8_t>(opacity));
}

// Defined here because ExtFadeOut is not yet declared where the header declares ExtFadeIn.
ActionInterval* ExtFadeIn::reverse() const {
    return ExtFadeOut::create(getDuration());
}

}  // namespace dugout
