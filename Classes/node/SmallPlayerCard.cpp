/*
 * Shows a compact player card, complete from the start or as a placeholder that is filled later.
 * For a lazy card, `visit` asks the game context for a ticket and then has `lazyInit` build the
 * content. Both ways take their values from `cardContext`, so the finished cards show the same
 * data.
 */
#include "node/SmallPlayerCard.h"

#include "core/GameContext.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"

namespace dugout {
namespace {

constexpr const char* kLayout = "qor.smallPlayerCard";
constexpr int kContentTag = 20386;
constexpr int kNameLength = 4;
constexpr int kSeasonNameLength = 3;  // The season code takes the room of a character.
// The budgets are separate, so that cards out of view cannot use up the fill meant for those in
// view.
constexpr int kInViewBudget = 0;
constexpr int kOutOfViewBudget = 1;
constexpr int kFillsPerFrame = 1;

const FactoryRegister kElement("smallPlayerCard", [](NodeArgs& args) -> Node* {
    const std::string pos = args.getString("rosterPos");
    return SmallPlayerCard::create(args.getPtr<const Player>("player"), args.getString("mode"),
                                   pos.empty() ? nullptr : pos.c_str(), false);
});

}  // namespace

bool SmallPlayerCard::init(const Player* player, const std::string& mode, const char* positionText, bool lazy) {
    if (!PlayerCard::init(player, mode)) return false;
    pos_ = positionText && player->isFielder() ? positionText : player->getPosStr();
    filled_ = !lazy;

    NodeContext ctx = lazy ? NodeContext() : cardContext();
    // `lazyInit` later finds the node to fill by this tag.
    if (lazy) ctx.putInt("contentTag", kContentTag);
    UIManager::sharedManager()->apply(this, lazy ? "qor.smallPlayerCard_lazyInit" : kLayout, &ctx);
    if (!lazy) lazyInit();
    return true;
}

NodeContext SmallPlayerCard::cardContext() const {
    NodeContext ctx;
    putIdentity(ctx, getPlayer()->playerType == PlayerType::SEASON ? kSeasonNameLength : kNameLength);
    // Both native modes show the native overall, the others the current one.
    const bool native = getMode() == CardMode::kNative || getMode() == CardMode::kNativeOverall;
    putOverall(ctx, getPlayer()->getOverall(native ? StatType::NATIVE : StatType::CURRENT));
    if (getMode() == CardMode::kAll) {
        ctx.putInt("isShowPos", 1);
        ctx.putStr("pos", pos_);
        putStatus(ctx);
    } else if (getMode() == CardMode::kLive) {
        putFullUpgrade(ctx);
    }
    return ctx;
}

void SmallPlayerCard::lazyInit() {
    // Set before the content is looked up, so that a card without such a node does not ask for a
    // ticket again on later frames.
    filled_ = true;
    Node* content = getChildByTag(kContentTag);
    if (!content) return;
    NodeContext ctx = cardContext();
    content->removeAllChildren();
    content->addChild(UIManager::sharedManager()->getNode(kLayout, &ctx, content));
}

void SmallPlayerCard::visit() {
    const bool inView = isInView();
    // `filled_` is tested first, so a finished card takes no ticket. A card out of view may still
    // be filled, though it is not drawn.
    if (!filled_ && GameContext::getInstance()->getTicket(inView ? kInViewBudget : kOutOfViewBudget, kFillsPerFrame)) {
        lazyInit();
    }
    if (inView) Node::visit();
}

bool SmallPlayerCard::isInView() const {
    const Node* frame = getParent() ? getParent()->getParent() : nullptr;
    // A holder without a size only groups its children.
    if (!frame || frame->bounds().empty() || bounds().empty()) return true;
    // The card's box is in its parent's coordinates and must be moved into the frame's before the
    // two are compared. With the parent shifted by -280, a card from 300 to 350 lies at 20 to 70,
    // inside a frame 200 wide.
    return !getParent()->nodeToParentTransform().apply(boundingBox()).intersection(frame->bounds()).empty();
}

}  // namespace dugout
