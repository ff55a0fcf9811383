/*
 * Declares the popup for too little AP, which also hooks its exit.
 */
#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

class NotEnoughApPopup : public Popup {
public:
    static NotEnoughApPopup* popup() { return make<NotEnoughApPopup>(); }
    bool init();

    void onExit() override;
};

}  // namespace dugout
