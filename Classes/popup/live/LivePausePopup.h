#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

// Covers a paused broadcast, in silence, until any touch or the back key resumes it.
class LivePausePopup : public Popup {
public:
    static LivePausePopup* create() { return make<LivePausePopup>(); }
    bool init();

    void onBackBtnClick(Node* sender) override;
    void onEnter() override;
    void onExit() override;
};

}  // namespace dugout
