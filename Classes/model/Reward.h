#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;
struct Player;
struct Reward;
struct TeamPlayer;

// What became of a card that the team was given.
struct PlayerGet {
    enum class Type { NEW, UPGRADE, REFUND };

    explicit PlayerGet(const JSONNode& node);

    std::string typeCode;  // As the server sent it, for layouts.
    Type type;
    std::shared_ptr<Player> player;
    std::shared_ptr<TeamPlayer> oldPlayer;  // These two only with UPGRADE.
    std::shared_ptr<TeamPlayer> newPlayer;
    int refundAp;
    bool wish;
};

struct RewardItem {
    explicit RewardItem(const JSONNode& node);

    std::string itemAttrCode;
    std::string imgPath;
};

struct GiftBox {
    explicit GiftBox(const JSONNode& node);

    std::shared_ptr<Reward> reward;  // May be null.
    std::string imgPath;
};

struct Reward {
    Reward() = default;
    explicit Reward(const JSONNode& node);

    std::string content;
    int ap = 0;
    int cash = 0;
    std::vector<std::shared_ptr<PlayerGet>> playerGets;
    std::vector<std::shared_ptr<RewardItem>> rewardItems;
    std::vector<std::shared_ptr<GiftBox>> giftBoxes;
    std::vector<std::string> badgeCodes;
};

}  // namespace dugout
