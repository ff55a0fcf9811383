#pragma once

#include "popup/CommonPopup.h"

namespace dugout {

// An error that the game has no words of its own for. Closing it asks the screen to retry or, with `isQuit`, quits.
class UnknownErrorPopup : public CommonPopup {
public:
    static UnknownErrorPopup* create(const std::string& msg, bool isQuit) {
        return make<UnknownErrorPopup>(msg, isQuit);
    }
    bool init(const std::string& msg, bool isQuit);

    void onCloseClick(Node* sender) override;

private:
    bool isQuit_ = false;
};

}  // namespace dugout
