#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

// Asks before the game ends.
class QuitConfirm : public Popup {
public:
    static QuitConfirm* popup() { return make<QuitConfirm>(); }
    bool init();
};

}  // namespace dugout
