/*
 * Builds both faces of a player's card from layouts and turns the card over on a tap. The mode
 * decides which kind of ratings is shown, and both faces are filled from one context, so their
 * figures agree. A turn runs from flip through swapFaces at the halfway point to finishFlip, with
 * rotating_ refusing another turn in between.
 */
#include "node/BigPlayerCard.h"

#include <algorithm>

#include "kiv/node/WidgetAttributes.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Clamped.h"
#include "model/Player.h"
#include "node/CardTurn.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr float kHalfTurnSeconds = 0.15f;
constexpr int kLongestShortName = 4;
constexpr float kFullBarRating = 110;

// Each side's rating gets the rise of the whole stat, as there is no separate rise per side:
// contactR, contactL and contactS all add the one for contact. Fielders have three variants of a
// rating, pitchers two.
void putSplitRatings(const Player& player, NodeContext& ctx, StatType type) {
    const auto put = [&](const char* key, int rating, int Stats::*stat) {
        ctx.putIntAsStr(key, clampedSum({rating, player.getStatUp(stat, type)}));
    };
    if (player.isFielder()) {
        put("contactR", player.contactR, &Stats::contact);
        put("contactL", player.contactL, &Stats::contact);
        put("contactS", player.contactS, &Stats::contact);
        put("powerR", player.powerR, &Stats::power);
        put("powerL", player.powerL, &Stats::power);
        put("powerS", player.powerS, &Stats::power);
    } else {
        put("controlR", player.controlR, &Stats::control);
        put("controlL", player.controlL, &Stats::control);
        put("movementR", player.movementR, &Stats::movement);
        put("movementL", player.movementL, &Stats::movement);
        put("oslgR", player.oslgR, &Stats::oslg);
        put("oslgL", player.oslgL, &Stats::oslg);
    }
}

// "contactRatio" and its like: how full each rating's bar is.
void putBarRatios(const Player& player, NodeContext& ctx, StatType type) {
    for (const StatField& stat : player.getCategoryStats()) {
        // A rating of 55 fills half the bar. One of 120 gives about 1.09 and is cut to a full bar,
        // and a negative one to an empty bar.
        const float ratio = static_cast<float>(player.getStat(stat.member, type)) / kFullBarRating;
        ctx.putFloat(std::string(stat.key) + "Ratio", std::clamp(ratio, 0.f, 1.f));
    }
}

const FactoryRegister kElement("bigPlayerCard", [](NodeArgs& args) -> Node* {
    auto* card = BigPlayerCard::create(args.getPtr<const Player>("player"), args.getString("mode"), readPriority(args),
                                       args.getBool("rotatable", true), args.getBool("effectVisible", true));
    if (card) card->setVisible(args.getBool("visible", true));
    return card;
});

}  // namespace

bool BigPlayerCard::init(const Player* player, const std::string& mode, int priority, bool rotatable,
                         bool effectVisible) {
    // The base class comes first, because faceContext and getStatType read the player and the mode
    // through it.
    if (!PlayerCard::init(player, mode)) return false;
    rotatable_ = rotatable;

    UIManager* ui = UIManager::sharedManager();
    NodeContext ctx;
    ctx.putHandler("touchHandler", {this, &BigPlayerCard::flip});
    ctx.putInt("priority", priority);
    ctx.putBool("rotatable", rotatable);
    ui->apply(this, "qor.bigPlayerCard", &ctx);

    NodeContext face = faceContext(effectVisible);
    front_ = ui->getNode("qor.bigPlayerCard_front", &face, this);
    addChild(front_);

    // The skills join the context only after the front is built, so the front's layout never
    // receives them.
    PlayerUtils::setSkill(*player, &face);
    if (const Skill* skill = player->getSkill1()) face.putStr("skill1Title", skill->title);
    if (const Skill* skill = player->getSkill2()) face.putStr("skill2Title", skill->title);
    back_ = ui->getNode("qor.bigPlayerCard_back", &face, this);
    if (back_) back_->setVisible(false);
    addChild(back_);
    return true;
}

// Both native modes show the player's own ratings and the deck mode adds the deck's. Any other
// mode, including an unknown text, falls back to current ratings.
StatType BigPlayerCard::getStatType() const {
    if (getMode() == CardMode::kNative || getMode() == CardMode::kNativeOverall) return StatType::NATIVE;
    return getMode() == CardMode::kDeck ? StatType::DECK : StatType::CURRENT;
}

NodeContext BigPlayerCard::faceContext(bool effectVisible) const {
    const Player& player = *getPlayer();
    const StatType type = getStatType();
    NodeContext ctx;
    ctx.putInt("isEffectVisible", effectVisible);
    PlayerUtils::setDetail(player, &ctx, type);
    PlayerUtils::setUpStats(player, &ctx, type);
    putSplitRatings(player, ctx, type);
    putBarRatios(player, ctx, type);
    putIdentity(ctx, PlayerUtils::kWholeName);
    if (KivUtils::strlen(player.name) > kLongestShortName) ctx.putInt("isLongName", 1);
    putUpgrade(ctx);
    return ctx;
}

void BigPlayerCard::flip() {
    // Calls from code are checked here as well as taps, so a card that may not rotate, lacks a
    // face or is already turning ignores both.
    if (!rotatable_ || !front_ || !back_ || rotating_) return;
    rotating_ = true;
    // The turn is about the anchor, wherever the layout put it.
    setPosition(boundingBox().center());
    // The position was moved to the centre of the box first, while the box still followed the old
    // anchor. In the other order the box would shift with the new anchor and the card would jump.
    setAnchorPoint({0.5f, 0.5f});
    runAction(makeCardTurn(kHalfTurnSeconds, {this, &BigPlayerCard::swapFaces}, {this, &BigPlayerCard::finishFlip}));
    MsgManager::getInstance()->publish(Msg::withPointer(MsgId::kCardFlipStarted, getPlayer()));
}

// During the turn frontShown_ still names the side the turn began with, so the front is hidden
// when it is true. It changes only in finishFlip.
void BigPlayerCard::swapFaces() {
    front_->setVisible(!frontShown_);
    back_->setVisible(frontShown_);
}

void BigPlayerCard::finishFlip() {
    // Both flags are settled before the message goes out, so a listener sees the new side and may
    // start another turn.
    rotating_ = false;
    frontShown_ = !frontShown_;
    MsgManager::getInstance()->publish(Msg::withPointer(MsgId::kCardFlipFinished, getPlayer()));
}

void BigPlayerCard::visit() {
    visitInPaintOrder(*this);
}

}  // namespace dugout
