#pragma once

#include <array>
#include <span>

#include "engine/scene/Node.h"
#include "model/PlayerTypes.h"

namespace dugout {

struct Player;

// Five ratings as a pentagon: the first points up, the others follow clockwise.
class StatGraph : public Node {
public:
    static constexpr size_t kStatCount = 5;

    static StatGraph* create(float maxStat, Color4 color, Color4 borderColor, float borderWidth) {
        return construct<StatGraph>(maxStat, color, borderColor, borderWidth);
    }
    StatGraph(float maxStat, Color4 color, Color4 borderColor, float borderWidth)
        : maxStat_(maxStat), color_(color), borderColor_(borderColor), borderWidth_(borderWidth) {}

    void setStats(const std::array<int, kStatCount>& stats);
    // The five ratings of the player's category.
    void setStats(const Player& player, StatType type);
    std::span<const Vec2> getVertices() const { return std::span(fan_).subspan(1, kStatCount); }
    float getBorderWidth() const { return borderWidth_; }

    void draw() override;

private:
    float maxStat_;
    Color4 color_;
    Color4 borderColor_;
    float borderWidth_;
    // The centre, the vertices, and the first of them again.
    std::array<Vec2, kStatCount + 2> fan_{};
};

}  // namespace dugout
