#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

// The list of help pages.
class HelpPopup : public Popup {
public:
    static HelpPopup* create() { return make<HelpPopup>(); }
    bool init();
};

}  // namespace dugout
