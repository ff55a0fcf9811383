#pragma once

#include <string>

#include "engine/file/JSONNode.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct UpdateInfo {
    UpdateInfo() = default;
    explicit UpdateInfo(const JSONNode& json);

    std::string descr;
    std::string updateUrl;
    bool mandatory = false;
};

// Offers a newer client. Putting off an optional update queues kUpdateLater.
class UpdateInfoPopup : public Popup {
public:
    // Null while another one is open.
    static UpdateInfoPopup* popup(const UpdateInfo& info) { return make<UpdateInfoPopup>(info); }
    bool init(const UpdateInfo& info);

    void onBackBtnClick(Node* sender) override;

private:
    void onOkClick();
    void onCancelClick();

    UpdateInfo info_;
};

}  // namespace dugout
