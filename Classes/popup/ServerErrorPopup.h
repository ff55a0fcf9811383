#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

// The game server or the login platform could not be reached. OK asks the screen to retry or, with `isQuit`, quits.
class ServerErrorPopup : public Popup {
public:
    static ServerErrorPopup* create(bool isQuit, bool isVeskError) {
        return make<ServerErrorPopup>(isQuit, isVeskError);
    }
    bool init(bool isQuit, bool isVeskError);

    void onBackBtnClick(Node* sender) override;

private:
    bool isQuit_ = false;
};

}  // namespace dugout
