#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// A number made of one sprite frame a digit, each named by the prefix, the digit and the postfix.
class SpriteNumLabel : public Node {
public:
    static SpriteNumLabel* create(const std::string& prefix, const std::string& postfix, int value) {
        return make<SpriteNumLabel>(prefix, postfix, value);
    }
    bool init(const std::string& prefix, const std::string& postfix, int value);
};

}  // namespace dugout
