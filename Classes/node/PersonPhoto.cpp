#include "node/PersonPhoto.h"

#include <fmt/core.h>

#include "AppContext.h"
#include "engine/node/Sprite.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "node/WidgetSupport.h"

namespace dugout {
namespace {

const FactoryRegister kPersonPhoto("qorPersonPhoto", [](NodeArgs& args) -> Node* {
    return placeWidget(args, PersonPhoto::create(args.getPtr<const Player>("player"), readDesignSize(args),
                                                 args.getRect("rect", false)));
});

const FactoryRegister kPlayerPhoto("playerPhoto", [](NodeArgs& args) -> Node* {
    return PlayerPhoto::node(args.getPtr<const Player>("player"));
});

}  // namespace

bool PersonPhoto::init(const Player* player, Size size, const Rect& rect) {
    NodeContext ctx = sizeContext(size);
    // The layout gets the rectangle as text. `{:g}` drops needless zeros, as in "(0,0,64,80.5)".
    ctx.putStr("rect", fmt::format("({:g},{:g},{:g},{:g})", rect.x, rect.y, rect.width, rect.height));
    if (player && isDownloaded(player->imgPath)) {
        ctx.putInt("existImg", 1);
        ctx.putStr("imgPath", player->imgPath);
    } else {
        // Put only when there is no picture, to choose the silhouette. A missing player counts as
        // a fielder.
        ctx.putInt("isFielder", !player || player->isFielder());
    }
    UIManager::sharedManager()->apply(this, "qor.personPhoto", &ctx);
    return true;
}

Sprite* PlayerPhoto::node(const Player* player) {
    if (!player) return nullptr;
    // A downloaded picture is a file and needs its full path; the faceless one is a sprite frame,
    // named by the club's code.
    if (isDownloaded(player->imgPath)) {
        return Sprite::create(AppContext::sharedContext()->getFullResPath(player->imgPath));
    }
    return Sprite::createWithSpriteFrameName(fmt::format("roster/noplayer_{}.png", player->teamCode));
}

}  // namespace dugout
