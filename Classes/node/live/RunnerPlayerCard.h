#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace dugout {

struct Player;

// A runner, who goes round one base at a time and tells the live script when he has arrived.
class RunnerPlayerCard : public Node {
public:
    static constexpr int kBatterBox = 0;
    static constexpr int kHomePlate = 4;

    static RunnerPlayerCard* create(std::shared_ptr<const Player> player) {
        return make<RunnerPlayerCard>(std::move(player));
    }
    bool init(std::shared_ptr<const Player> player);

    const Player* getPlayer() const { return player_.get(); }
    int getBase() const { return base_; }

    // Runners never go back: one who is sent to a base behind him, or to none, arrives at once.
    void move(int target);

private:
    void applyAction(int from, int to);
    void moveFinished();
    void arrive();

    std::shared_ptr<const Player> player_;
    int base_ = kBatterBox;
    int target_ = kBatterBox;
};

}  // namespace dugout
