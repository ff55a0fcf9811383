#pragma once

#include <memory>

#include "engine/base/Trackable.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct SkillPrice;

// Hears which way the player chose to pay for a new skill.
class SkillChangePopupDelegate : public virtual Trackable {
public:
    // The number of the ticket to use, or 0 for cash.
    virtual void onSkillChangeConfirm(int ticketNo) = 0;
};

// Offers the change tickets that are owned, or else the cash price, and hands the choice back.
class SkillChangePopup : public Popup {
public:
    static SkillChangePopup* create(std::shared_ptr<SkillPrice> price, SkillChangePopupDelegate* delegate) {
        return make<SkillChangePopup>(std::move(price), delegate);
    }
    bool init(std::shared_ptr<SkillPrice> price, SkillChangePopupDelegate* delegate);

private:
    void showCashPage();
    void showTicketPage();
    void choose(int ticketNo);

    std::shared_ptr<SkillPrice> price_;
    Weak<SkillChangePopupDelegate> delegate_;
};

}  // namespace dugout
