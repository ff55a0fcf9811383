#pragma once

#include "model/PlayerTypes.h"
#include "node/PlayerCard.h"

namespace dugout {

// The two-sided card of profiles and popups. A tap turns it over, between kCardFlipStarted and kCardFlipFinished,
// whose argument points to the Player.
class BigPlayerCard : public PlayerCard {
public:
    static BigPlayerCard* create(const Player* player, const std::string& mode, int priority, bool rotatable,
                                 bool effectVisible) {
        return make<BigPlayerCard>(player, mode, priority, rotatable, effectVisible);
    }
    bool init(const Player* player, const std::string& mode, int priority, bool rotatable, bool effectVisible);

    void flip();
    bool isFrontShown() const { return frontShown_; }

    void visit() override;

private:
    StatType getStatType() const;
    NodeContext faceContext(bool effectVisible) const;
    void swapFaces();
    void finishFlip();

    Ref<Node> front_;
    Ref<Node> back_;
    bool rotatable_ = true;
    bool frontShown_ = true;
    bool rotating_ = false;
};

}  // namespace dugout
