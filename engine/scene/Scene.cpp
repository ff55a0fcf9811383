/*
 * Sizes a scene to the world once, at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace dugout {

Scene::Scene() {
    Node::setContentSize(winSize());
}

}  // namespace dugout
