#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace dugout {

struct Player;

// A batter or the pitcher in one of the broadcast's line-ups. Without a player it is a blank line.
class LineupSlot : public Node {
public:
    static constexpr int kPitcherNo = 0;

    static LineupSlot* create(std::shared_ptr<const Player> player, int no) {
        return make<LineupSlot>(std::move(player), no);
    }
    bool init(std::shared_ptr<const Player> player, int no);

    // 0 for a blank line.
    int getPlayerId() const;
    void setPlayer(std::shared_ptr<const Player> player);
    void setSelected(bool selected);

private:
    void refresh();

    std::shared_ptr<const Player> player_;
    int no_ = kPitcherNo;
    bool selected_ = false;
};

}  // namespace dugout
