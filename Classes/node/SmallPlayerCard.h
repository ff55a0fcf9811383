#pragma once

#include "node/PlayerCard.h"

namespace dugout {

// The card of long lists. It is drawn only while inside its list's frame, which is its parent's parent. A lazy one
// starts as a placeholder: each frame fills one such card in view and one out of view.
class SmallPlayerCard : public PlayerCard {
public:
    // `positionText` may be null. It stands in for a fielder's own position.
    static SmallPlayerCard* create(const Player* player, const std::string& mode, const char* positionText, bool lazy) {
        return make<SmallPlayerCard>(player, mode, positionText, lazy);
    }
    bool init(const Player* player, const std::string& mode, const char* positionText, bool lazy);

    const std::string& getPos() const { return pos_; }
    void setPos(std::string pos) { pos_ = std::move(pos); }
    bool isFilled() const { return filled_; }
    // Replaces the placeholder with the card.
    void lazyInit();

    void visit() override;

private:
    NodeContext cardContext() const;
    bool isInView() const;

    std::string pos_;
    bool filled_ = false;
};

}  // namespace dugout
