#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// The window-sized root of what the director shows.
class Scene : public Node {
public:
    static Scene* create() { return construct<Scene>(); }
    Scene();
};

}  // namespace dugout
