/*
 * Draws a team's badge from a layout and offers it to other layouts as the element
 * "qorBadgeSprite". The code, size and shadow are stored, so a later change of code can redraw the
 * same node with its first size and shadow.
 */
#include "node/BadgeSprite.h"

#include "AppContext.h"
#include "kiv/ui/FactoryRegister.h"
#include "kiv/util/KivUtils.h"
#include "node/WidgetSupport.h"

namespace dugout {
namespace {

const FactoryRegister kElement("qorBadgeSprite", [](NodeArgs& args) -> Node* {
    return placeWidget(args,
                       BadgeSprite::create(args.getString("badgeCode"), readDesignSize(args), args.getBool("shadow")));
});

}  // namespace

bool BadgeSprite::init(const std::string& badgeCode, Size size, bool shadow) {
    badgeCode_ = KivUtils::toUpper(badgeCode);
    size_ = size;
    shadow_ = shadow;
    refresh();
    return true;
}

void BadgeSprite::setBadgeCode(const std::string& badgeCode) {
    if (badgeCode == badgeCode_) return;
    badgeCode_ = badgeCode;
    refresh();
}

void BadgeSprite::refresh() {
    NodeContext ctx = sizeContext(size_);
    ctx.putStr("badgeCode", badgeCode_);
    ctx.putBool("mipmapEnabled", AppContext::sharedContext()->isMipmapEnabled());
    ctx.putBool("shadow", shadow_);
    // The key is put only when the picture is missing, so it is absent, not 0, for a downloaded
    // badge.
    if (!isDownloaded("badge/" + badgeCode_ + ".png")) ctx.putInt("notExist", 1);
    redrawInPlace(this, "qor.badgeSprite", ctx);
}

}  // namespace dugout
