#pragma once

#include "kiv/scene/KivScene.h"

namespace dugout {

// Start-up and login.
class TitleScene : public KivScene {
public:
    // The `first` one readies the layout engine and shows the logo; a later one shows the login choice.
    static TitleScene* scene(bool first) { return make<TitleScene>(first); }
    bool init(bool first);
};

}  // namespace dugout
