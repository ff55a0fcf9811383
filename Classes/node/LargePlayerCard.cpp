/*
 * Fills a single layout with a player's name, position and, depending on the mode, ratings and
 * condition. Everything is decided once in init, so a change in the player afterwards does not
 * reach the card.
 */
#include "node/LargePlayerCard.h"

#include "kiv/ui/UIManager.h"
#include "model/Player.h"

namespace dugout {
namespace {

constexpr int kNameLength = 4;

const FactoryRegister kElement("largePlayerCard", [](NodeArgs& args) -> Node* {
    auto* card = LargePlayerCard::create(args.getPtr<const Player>("player"), args.getString("mode"));
    if (card) card->setVisible(args.getBool("visible", true));
    return card;
});

}  // namespace

bool LargePlayerCard::init(const Player* player, const std::string& mode, Node* parent) {
    if (!PlayerCard::init(player, mode)) return false;

    NodeContext ctx;
    putIdentity(ctx, kNameLength);
    ctx.putStr("pos", player->getPosStr());
    if (mode != CardMode::kNone) {
        ctx.putInt("isShowOverall", 1);
        putOverall(ctx, player->getOverall(getStatType()));
        putUpgrade(ctx);
    }
    // Only these two modes add the full upgrade, on top of the usual mark.
    if (mode == CardMode::kAllFullUpgrade || mode == CardMode::kDeck) putFullUpgrade(ctx);
    if (showsStatus()) {
        putStatus(ctx);
        if (player->isLvUp()) ctx.putInt("isLvUp", 1);
    }
    UIManager::sharedManager()->apply(this, "qor.largePlayerCard", &ctx, parent);
    return true;
}

// ALL, ALL_FUE and LIVE use current ratings and DECK the deck's. The rest, unknown texts included,
// use native ones.
StatType LargePlayerCard::getStatType() const {
    if (showsStatus() || getMode() == CardMode::kLive) return StatType::CURRENT;
    return getMode() == CardMode::kDeck ? StatType::DECK : StatType::NATIVE;
}

bool LargePlayerCard::showsStatus() const {
    return getMode() == CardMode::kAll || getMode() == CardMode::kAllFullUpgrade;
}

}  // namespace dugout
