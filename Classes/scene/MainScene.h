#pragma once

#include "kiv/scene/KivScene.h"

namespace dugout {

// Everything after login but the live broadcast: one view between the status bar and the menu bar.
class MainScene : public KivScene {
public:
    // Without a view it opens on the main screen.
    static MainScene* scene(Node* view = nullptr) { return make<MainScene>(view); }
    bool init(Node* view);

    // Makes the game's layouts the current ones, and replaces the running scene with the main screen.
    static void open();

    void onEnter() override;
};

}  // namespace dugout
