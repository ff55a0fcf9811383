/*
 * Declares a popup that adds just its own init to Popup.
 */
#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

class NotEnoughCashPopup : public Popup {
public:
    static NotEnoughCashPopup* popup() { return make<NotEnoughCashPopup>(); }
    bool init();
};

}  // namespace dugout
