#pragma once

#include <string>

#include "engine/file/JSONNode.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct ServerMaintenanceInfo {
    explicit ServerMaintenanceInfo(const JSONNode& json);

    std::string descr;
    std::string date;
};

// The only way on from here is to quit.
class ServerMaintenancePopup : public Popup {
public:
    static ServerMaintenancePopup* popup(const ServerMaintenanceInfo& info) {
        return make<ServerMaintenancePopup>(info);
    }
    bool init(const ServerMaintenanceInfo& info);

    void onBackBtnClick(Node* sender) override;
};

}  // namespace dugout
