#pragma once

#include "engine/scene/Node.h"
#include "node/CardMode.h"

namespace dugout {

class NodeContext;
struct Player;

// What the three sizes of card share. A card does not own its player, who must outlive it.
class PlayerCard : public Node {
public:
    const Player* getPlayer() const { return player_; }
    // Does not redraw.
    void setPlayer(const Player* player) { player_ = player; }
    const std::string& getMode() const { return mode_; }

protected:
    // False without a player.
    bool init(const Player* player, std::string mode);

    void putIdentity(NodeContext& ctx, int nameLength) const;
    static void putOverall(NodeContext& ctx, int overall);
    void putUpgrade(NodeContext& ctx) const;
    void putFullUpgrade(NodeContext& ctx) const;
    void putStatus(NodeContext& ctx) const;

private:
    const Player* player_ = nullptr;
    std::string mode_;
};

}  // namespace dugout
