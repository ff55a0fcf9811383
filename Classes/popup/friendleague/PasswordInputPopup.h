#pragma once

#include <string>

#include "kiv/popup/Popup.h"

namespace dugout {

class PasswordInputPopupDelegate : public virtual Trackable {
public:
    virtual void onPasswordInput(const std::string& text) = 0;
};

// Asks for a league's password. An empty one only closes the popup.
class PasswordInputPopup : public Popup {
public:
    static PasswordInputPopup* create(PasswordInputPopupDelegate* delegate) {
        return make<PasswordInputPopup>(delegate);
    }
    bool init(PasswordInputPopupDelegate* delegate);

private:
    void onOkClick();

    Weak<PasswordInputPopupDelegate> delegate_;
};

}  // namespace dugout
