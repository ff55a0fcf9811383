#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct ClanManageInfo;

class ChangeClanNamePopupDelegate : public virtual Trackable {
public:
    // With the clan as the server has it after the change.
    virtual void onClanNameChanged(std::shared_ptr<ClanManageInfo> info) = 0;
};

// Renames the master's clan for cash. A refusal that the player can mend keeps the popup open with its reason.
class ChangeClanNamePopup : public Popup, public ApiCallbackProtocol {
public:
    static ChangeClanNamePopup* create(std::shared_ptr<ClanManageInfo> info, ChangeClanNamePopupDelegate* delegate) {
        return make<ChangeClanNamePopup>(std::move(info), delegate);
    }
    bool init(std::shared_ptr<ClanManageInfo> info, ChangeClanNamePopupDelegate* delegate);

    void process(const JSONNode& data) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

    // Of the lines under the field, only the one with this tag shows.
    void showMsg(int tag);

private:
    void onTextFieldClick();
    void onOkBtnClick();

    std::shared_ptr<ClanManageInfo> info_;
    Weak<ChangeClanNamePopupDelegate> delegate_;
};

}  // namespace dugout
