/*
 * Turns reward data into objects. A Reward holds lists of cards, items and gift boxes, and a box
 * can hold a Reward of its own, so these constructors recurse as deep as the data is nested.
 */
#include "model/Reward.h"

#include "model/Parsing.h"
#include "model/TeamPlayer.h"

namespace dugout {

PlayerGet::PlayerGet(const JSONNode& node)
    : typeCode(node["type"].asString()),
      type(readEnum(node["type"], {"NEW", "UPGRADE"}, Type::REFUND)),
      player(std::make_shared<Player>(node["player"])),
      refundAp(node["refundAp"].asInt()),
      wish(node.getBool("wish")) {
    // For NEW and REFUND both team cards stay null, so callers must look at the type before using
    // them.
    if (type != Type::UPGRADE) return;
    oldPlayer = std::make_shared<TeamPlayer>(node["oldPlayer"]);
    newPlayer = std::make_shared<TeamPlayer>(node["newPlayer"]);
}

RewardItem::RewardItem(const JSONNode& node)
    : itemAttrCode(node["itemAttrCode"].asString()), imgPath(node["imgPath"].asString()) {}

GiftBox::GiftBox(const JSONNode& node) : reward(node.getShared<Reward>("reward")), imgPath(node.getString("imgPath")) {}

Reward::Reward(const JSONNode& node)
    : content(node.getString("content")),
      ap(node.getInt("ap")),
      cash(node.getInt("cash")),
      playerGets(readOptionalList<PlayerGet>(node, "playerGets")),
      rewardItems(readOptionalList<RewardItem>(node, "rewardItems")),
      giftBoxes(readOptionalList<GiftBox>(node, "giftBoxes")) {
    // The list stays empty when findFilled yields nothing.
    if (auto codes = node.findFilled("badgeCodes")) badgeCodes = codes->asStrings();
}

}  // namespace dugout
