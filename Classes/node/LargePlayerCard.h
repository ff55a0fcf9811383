#pragma once

#include "model/PlayerTypes.h"
#include "node/PlayerCard.h"

namespace dugout {

// The one-sided card of line-ups and lists.
class LargePlayerCard : public PlayerCard {
public:
    // `parent` is only the reference for the card's position.
    static LargePlayerCard* create(const Player* player, const std::string& mode, Node* parent = nullptr) {
        return make<LargePlayerCard>(player, mode, parent);
    }
    bool init(const Player* player, const std::string& mode, Node* parent);

private:
    StatType getStatType() const;
    bool showsStatus() const;
};

}  // namespace dugout
