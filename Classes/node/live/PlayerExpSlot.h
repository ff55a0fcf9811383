#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "model/live/GameResult.h"

namespace dugout {

struct Player;

// One player's level, and a bar that fills with what he learned in the game.
class PlayerExpSlot : public Node {
public:
    static PlayerExpSlot* create(const Player& player, const std::string& pos, const PlayerExp& exp, bool isMvp,
                                 CallFunc onFinished, Node* parent);
    PlayerExpSlot(const PlayerExp& exp, bool isMvp) : exp_(exp), isMvp_(isMvp) {}

private:
    bool canGrow() const { return exp_.lv < exp_.maxLv && exp_.nextExp > 0; }
    float barAfter(int gain) const;
    void onProgressBarFinished();
    void onMvpProgressBarFinished();
    void setLvUp();

    PlayerExp exp_;
    bool isMvp_;
};

}  // namespace dugout
