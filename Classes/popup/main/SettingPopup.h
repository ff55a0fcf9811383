#pragma once

#include <string>
#include <vector>

#include "kiv/popup/Popup.h"

namespace dugout {

// The player's switches and account. Sound and vibration follow a click at once; the rest waits for OK.
class SettingPopup : public Popup {
public:
    static SettingPopup* create() { return make<SettingPopup>(); }
    bool init();

private:
    using Apply = void (*)(bool on);

    struct Deferred {
        bool atOpening;
        bool now;
        Apply apply;
    };

    void putDeferred(NodeContext& ctx, const std::string& name, const char* handlerSuffix, bool on, Apply apply);
    void onOkBtnClick();

    std::vector<Deferred> deferred_;
};

}  // namespace dugout
