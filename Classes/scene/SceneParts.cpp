/*
 * Adds the menu bar and busy indicator to a scene, each under a fixed tag by which it can be
 * found.
 */
#include "scene/SceneParts.h"

#include "kiv/layer/Indicator.h"
#include "node/MenuBar.h"

namespace dugout {

void addMenuBar(Node* scene, int zOrder) {
    scene->addChild(MenuBar::menuBar(), zOrder, MenuBar::kSceneTag);
}

void addBusyIndicator(Node* scene) {
    constexpr int kAboveEverything = 1000;
    scene->addChild(Indicator::node(), kAboveEverything, Indicator::kTag);
}

}  // namespace dugout
