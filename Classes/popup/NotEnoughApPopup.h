#pragma once

#include "engine/file/JSONNode.h"
#include "kiv/popup/Popup.h"

namespace dugout {

class NotEnoughApPopup : public Popup {
public:
    static NotEnoughApPopup* popup() { return make<NotEnoughApPopup>(); }
    bool init();

    void onExit() override;

private:
    void process(const JSONNode& data);
};

}  // namespace dugout
