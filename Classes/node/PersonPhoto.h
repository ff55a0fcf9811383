#pragma once

#include "kiv/node/ScaleNode.h"

namespace dugout {

class Sprite;
struct Player;

// A player's portrait fitted into a box, or a silhouette when there is none.
class PersonPhoto : public ScaleNode {
public:
    // `rect` is the part of the picture to show; the zero rectangle stands for all of it. Both are design units.
    static PersonPhoto* create(const Player* player, Size size, const Rect& rect) {
        return make<PersonPhoto>(player, size, rect);
    }
    bool init(const Player* player, Size size, const Rect& rect);
};

// The portrait at its own size, or the club's faceless one.
class PlayerPhoto {
public:
    static Sprite* node(const Player* player);
};

}  // namespace dugout
