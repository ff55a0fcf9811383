#pragma once

#include <memory>

#include "kiv/popup/Popup.h"

namespace dugout {

struct Player;

// The entrance of the core player that a new team has chosen.
class CorePlayerPopup : public Popup {
public:
    static CorePlayerPopup* create(std::shared_ptr<Player> player, CallFunc onClosed) {
        return make<CorePlayerPopup>(std::move(player), std::move(onClosed));
    }
    bool init(std::shared_ptr<Player> player, CallFunc onClosed);

    void onBackBtnClick(Node* sender) override;

private:
    void showResult();
    void onOkClick();

    std::shared_ptr<Player> player_;
    CallFunc onClosed_;
};

}  // namespace dugout
