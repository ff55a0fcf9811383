#pragma once

#include <memory>

#include "kiv/popup/Popup.h"

namespace dugout {

class YearSelectOption;

class YearSelectPopupDelegate : public virtual Trackable {
public:
    virtual void onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) = 0;
};

// Asks which years a reward's players may come from, after the server has refused the stored choice.
class YearSelectPopup : public Popup {
public:
    static YearSelectPopup* create(YearSelectPopupDelegate* delegate) { return make<YearSelectPopup>(delegate); }
    bool init(YearSelectPopupDelegate* delegate);

private:
    void onYearBtnClick(Node* sender);
    void onOkBtnClick();

    std::shared_ptr<YearSelectOption> option_;
    Weak<YearSelectPopupDelegate> delegate_;
};

}  // namespace dugout
