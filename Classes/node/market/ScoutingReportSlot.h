#pragma once

#include "engine/scene/Node.h"

namespace dugout {

class NodeContext;
struct Player;
struct SrPlayer;

// What a scouting slot and its reveal show of a player.
void putScoutedPlayer(NodeContext& ctx, const Player& player);

// One slot of the scouting report: a player on offer, the button that adds a slot, or nothing.
class ScoutingReportSlot : public Node {
public:
    enum Type { PLAYER = 0, EXTEND = 1, EMPTY = 2 };
    static constexpr int kExtendPriority = -126;

    static ScoutingReportSlot* create(Type type, const SrPlayer* srPlayer = nullptr, bool selected = false) {
        return construct<ScoutingReportSlot>(type, srPlayer, selected);
    }
    ScoutingReportSlot(Type type, const SrPlayer* srPlayer, bool selected);

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    // Not owned: the report keeps it.
    const SrPlayer* getSrPlayer() const { return srPlayer_; }
    void setSrPlayer(const SrPlayer* srPlayer) { srPlayer_ = srPlayer; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

private:
    void updateUI();

    Type type_;
    const SrPlayer* srPlayer_;
    bool selected_;
};

}  // namespace dugout
